#!/usr/bin/perl
# The typing check behind tools/typing.sh: reads texts files (lines as
# morlin-bench --texts writes them, see tools/spelling.pl) and names every
# text that breaks one of the typing rules of the pages, labels and cards:
#
#   a blank before "?" or "!"        "решений ?"
#   a hyphen with blanks round it     "горизонтально - проецирующие",
#     between two letters, digits     "отрезок 1 - 2", "(R - d)": a compound
#     or names                        takes its hyphen without blanks, a
#                                     chain of points the dash "1 – 2", a
#                                     formula the minus "R − d"
#   a continuation line that opens    " отрезку  AB." where the lines
#     with a blank                    round it start at its x
#   a blank just inside a bracket     "( a, b)", "(L  )", or a run after a
#                                     run that ends with "(" that opens
#                                     with a blank
#   a blank inside a name             "|A B|", "|m' h'|" (a length between
#                                     bars), "M N  =", "A T : T B" (two
#                                     capitals, with their primes and
#                                     digits, before "=", ":", "+" or "−")
#
# Texts of the Symbol face take part in the bracket rule only (their bytes
# are Greek signs: "-" is the minus there).  Each fault is printed once
# with every picture it shows in:
#   typing: RULE: "TEXT": NAME NAME ...
# The exit status is 1 when there is one, 2 when the check could not run.
#
#   perl tools/typing.pl FILE ...
use strict;
use warnings;
use utf8;

binmode STDOUT, ':utf8';
binmode STDERR, ':utf8';

sub fail {
    print STDERR "typing: @_\n";
    exit 2;
}

fail('usage: typing.pl FILE ...') if @ARGV < 1;

my @order;    # pictures in the order first met
my %texts;    # picture => [{kind, x, y, face, height, left, top, right, bottom, text} ...] in drawing order
for my $file (@ARGV) {
    open my $in, '<:encoding(UTF-8)', $file or fail("cannot read $file: $!");
    while (my $line = <$in>) {
        chomp $line;
        next if $line eq '' || $line =~ /^[^\t]+\t(?:title|text)\t/;
        $line =~ /^([^\t]+)\t(page|drawing)\t(-?\d+)\t(-?\d+)\t\d+\t([^\t]*)\t(\d+)\t\d+\t(-?\d+)\t(-?\d+)\t(-?\d+)\t(-?\d+): (.*)$/
            or fail("$file:$.: not a texts line: $line");
        push @order, $1 unless $texts{$1};
        push @{$texts{$1}}, {kind => $2, x => $3, y => $4, face => $5, height => $6, left => $7, top => $8,
                             right => $9, bottom => $10, text => $11};
    }
    close $in;
}

my %faults;    # rule => text => [pictures]
my @rules;     # rules in the order first met
sub fault {
    my ($rule, $text, $name) = @_;
    push @rules, $rule unless $faults{$rule};
    my $at = $faults{$rule}{$text} ||= [];
    push @$at, $name unless @$at && $at->[-1] eq $name;
}

# Two texts of a picture on one line: their ink boxes share rows, or (a
# text of blanks alone has no ink) their places stand within a third of a
# height.
sub same_line {
    my ($a, $b) = @_;
    return abs($a->{y} - $b->{y}) <= $a->{height} / 3 if $a->{right} <= $a->{left} || $b->{right} <= $b->{left};
    return $a->{top} < $b->{bottom} && $b->{top} < $a->{bottom};
}

for my $name (@order) {
    my $list = $texts{$name};
    for my $i (0 .. $#$list) {
        my $t = $list->[$i];
        my $text = $t->{text};
        my $symbol = $t->{face} eq 'Symbol';
        unless ($symbol) {
            fault('a blank before "?" or "!"', $text, $name) if $text =~ /\s[?!]/;
            fault('a hyphen with blanks between two words, numbers or names', $text, $name)
                if $text =~ /[\p{L}\d'*]\s+-\s+[\p{L}\d]/;
            fault('a blank inside a name', $text, $name)
                if $text =~ /\|\p{L}['\d]*\s+\p{L}['\d]*\|/
                || $text =~ /(?<![\p{L}\d'])[A-Z]['\d]*\s+[A-Z]['\d]*(?=\s*[=:+\x{2212}])/;
        }
        fault('a blank just inside a bracket', $text, $name) if $text =~ /\(\s+\S|\S\s+\)/;
        # A run after a run that ends with "(": the next text drawn on its
        # line, to its right.
        if ($text =~ /\(\s*$/ && $i < $#$list) {
            my $next = $list->[$i + 1];
            fault('a blank just inside a bracket', "$text$next->{text}", $name)
                if $next->{text} =~ /^\s/ && same_line($t, $next) && $next->{x} >= $t->{x};
        }
        # A page line that opens with a blank: no text of the picture stands
        # before it on its line, and a line just above or below it (of its
        # face and height, opening without a blank) has its ink where this
        # one is placed (within three heights: a paragraph may open between
        # them), so that the blank alone puts its words off the margin.
        next unless $t->{kind} eq 'page' && $text =~ /^\s+\S/ && $t->{left} - $t->{x} >= 2;
        next if grep { $_ != $t && same_line($_, $t) && $_->{right} > $_->{left} && $_->{left} < $t->{left} } @$list;
        my $step = 3 * $t->{height};
        my @margin = grep {
            $_ != $t && $_->{kind} eq 'page' && $_->{face} eq $t->{face} && $_->{height} == $t->{height}
                && $_->{text} =~ /^\S/ && abs($_->{y} - $t->{y}) <= $step && abs($_->{y} - $t->{y}) > $t->{height} / 3
                && abs($_->{left} - $t->{x}) <= 1
        } @$list;
        fault('a continuation line that opens with a blank', $text, $name) if @margin;
    }
}

for my $rule (@rules) {
    for my $text (sort keys %{$faults{$rule}}) {
        print "typing: $rule: \"$text\": @{$faults{$rule}{$text}}\n";
    }
}
print "typing: no typing slip\n" unless @rules;
exit(@rules ? 1 : 0);
