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
#                                     digits, before "=", ":", "+" or "−"),
#                                     "M B A C", "S L' || a" (capitals
#                                     apart), or a page's name set as runs
#                                     a word space apart ("A''" "B''",
#                                     "A" "1" "M": a capital after a
#                                     capital or its index on a line)
#   an index typed as a digit         "F1." where the same picture sets
#                                     F with the index 1 as a run of its own
#   a hyphen as a dash at a line's    "где O -": a hyphen after a blank
#     end                             that ends its page line
#   a minus set apart from what it    "(− c, 0)", "на  − d.", a label
#     negates                         "− z": a minus after a bracket, a
#                                     sign or a word, or opening a label,
#                                     then a blank
#   a chain's dash not between        "8 –C*", "1 –  L", "2  – 3": a dash
#     single blanks                   between two points (capitals or
#                                     numbers), within a text or from a
#                                     text that ends on it to the name run
#                                     after it (its ink under a tenth or
#                                     over three tenths of a height away)
#   two inflected adjectives joined   "фронтальной-горизонтальной": the
#     by a hyphen                     relation takes a dash
#   an adverb in -о joined to its     "горизонтально-проецирующие",
#     participle by a hyphen          "взаимно-однозначное", or a line
#                                     that ends "горизонтально-" before
#                                     the participle's line: the term is
#                                     written apart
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

# A page text's neighbour on its line: the next text drawn on its line to
# its right (the runs of a set line are drawn in their order), or none.
sub next_on_line {
    my ($list, $i) = @_;
    my $t = $list->[$i];
    return undef if $i == $#$list;
    my $next = $list->[$i + 1];
    return $next->{kind} eq $t->{kind} && same_line($t, $next) && $next->{x} >= $t->{x} ? $next : undef;
}

# Whether a text ends a name: it ends in a capital with its primes or
# stars (not a quantity after a Greek sign, as 2πR in "2πR H"), or it is an
# index (a digit or two set smaller and lower than the capital before it).
my $Capital = qr/[A-Z]['*]*/;
sub ends_name {
    my ($t, $before) = @_;
    return !($before && $before->{face} eq 'Symbol' && $t->{text} =~ /^$Capital$/)
        if $t->{text} =~ /(?:^|[\s|(])$Capital$/;
    return $before && $t->{text} =~ /^\d{1,2}$/ && $t->{height} < $before->{height} && $t->{y} > $before->{y} + 2
        && $before->{text} =~ /$Capital$/;
}

# Whether two endings of inflected words agree (a hard ending and its soft
# pair count alike: "-ой" and "-ей", "-ых" and "-их").
sub agree {
    my ($a, $b) = @_;
    tr/ыеяю/иоау/ for $a, $b;
    return $a eq $b;
}

# A point of a chain: a capital or a number of one or two digits, with its
# primes or stars.
my $Point = qr/(?<![\p{L}\d'*])(?:[A-Z]|\d{1,2})['*]*/;
# An inflected adjective's or participle's ending.
my $Inflected = qr/(?:ый|ий|ой|ая|яя|ое|ее|ые|ие|ую|юю|ых|их|ым|им|ом|ем|ого|его|ому|ему|ыми|ими)/;
# An adverb in -о of a term (горизонтально, фронтально, профильно, взаимно,
# ...) and the participle or adjective it qualifies.
my $Adverb = qr/\p{L}*(?:льно|тно|имно|енно|онно)/;
my $Participle = qr/(?:\p{L}*(?:ющ|ящ|ущ|ащ|вш)\p{L}*|однозначн\p{L}*)/;

for my $name (@order) {
    my $list = $texts{$name};
    # The names this picture sets with an index run close after their
    # capital ("F" then "1"), written "F1" to be looked for in its texts.
    my %indexed;
    for my $i (1 .. $#$list) {
        my ($a, $b) = ($list->[$i - 1], $list->[$i]);
        next unless $a->{face} ne 'Symbol' && $a->{text} =~ /(?<![\p{L}\d])([A-Z])['*]*$/;
        my $letter = $1;
        $indexed{"$letter$b->{text}"} = 1
            if $b->{text} =~ /^\d$/ && $b->{height} < $a->{height} && $b->{y} > $a->{y} + 2
            && $b->{left} >= $a->{right} - 2 && $b->{left} <= $a->{right} + 3;
    }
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
                || $text =~ /(?<![\p{L}\d'])[A-Z]['\d]*\s+[A-Z]['\d]*(?=\s*[=:+\x{2212}])/
                || $text =~ /(?<![\p{L}\d'*])$Capital\s+$Capital(?![\p{L}\d])/;
            while ($text =~ /(?<![\p{L}\d'])([A-Z])['*]*(\d)(?![\d'])/g) {
                fault('an index typed as a digit', $text, $name) if $indexed{"$1$2"};
            }
            fault('a minus set apart from what it negates', $text, $name)
                if $text =~ /(?:[(\[=<>,;]|\p{Cyrillic}\s)\s*\x{2212}\s+[\p{L}\d]/
                || ($t->{kind} eq 'drawing' && $text =~ /^\s*\x{2212}\s+[\p{L}\d]/);
            while ($text =~ /$Point( *)–( *)(?=(?:[A-Z]|\d{1,2})['*]*(?![\p{L}\d]))/g) {
                fault("a chain's dash not between single blanks", $text, $name)
                    if length($1) != 1 || length($2) != 1;
            }
            while ($text =~ /\p{L}{3,}?($Inflected)-\p{L}{3,}?($Inflected)(?!\p{L})/g) {
                fault('two inflected adjectives joined by a hyphen', $text, $name) if agree($1, $2);
            }
            fault('an adverb in -о joined to its participle by a hyphen', $text, $name)
                if $text =~ /\p{L}*о-$Participle/;
            my $next = next_on_line($list, $i);
            if ($t->{kind} eq 'page') {
                fault('a hyphen as a dash at the end of a line', $text, $name)
                    if $text =~ /(?:^|\s)-\s*$/ && !$next;
                # A page name set as runs a word space apart.
                fault('a blank inside a name', "$text$next->{text}", $name)
                    if $next && $next->{face} ne 'Symbol' && $next->{text} =~ /^\s*$Capital[.,]?$/
                    && ends_name($t, $i ? $list->[$i - 1] : undef)
                    && $next->{left} - $t->{right} >= 4 && 5 * ($next->{left} - $t->{right}) >= $t->{height}
                    && $next->{left} - $t->{right} <= $t->{height};
                # A chain's dash that ends its text, and the name run after it.
                if ($next && $text =~ /$Point\s+–\s*$/ && $next->{face} ne 'Symbol'
                    && $next->{text} =~ /^\s*(?:[A-Z]|\d{1,2})['*]*(?![\p{L}\d])/) {
                    my $gap = $next->{left} - $t->{right};
                    fault("a chain's dash not between single blanks", "$text$next->{text}", $name)
                        if 10 * $gap < $t->{height} || 10 * $gap > 3 * $t->{height};
                }
                # A line that ends in the adverb of a term before the line of
                # its participle.
                if ($text =~ /(?:^|\s)$Adverb-(?:(\p{L}+)-)?$/ && !$next) {
                    my $begun = $1 // '';
                    my @below = grep {
                        $_->{kind} eq 'page' && $_->{y} > $t->{y} && $_->{y} - $t->{y} <= 2 * $t->{height}
                            && $_->{left} < $t->{left} + $t->{height} * 3
                    } @$list;
                    my ($line) = sort { $a->{y} <=> $b->{y} || $a->{left} <=> $b->{left} } @below;
                    fault('an adverb in -о joined to its participle by a hyphen', "$text $line->{text}", $name)
                        if $line && "$begun$line->{text}" =~ /^\s*$Participle/;
                }
            }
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
