#!/usr/bin/perl
# The word check behind tools/spelling.sh: reads texts files and checks
# every Cyrillic word in them against hunspell's Russian dictionary and the
# project's own word list.
#
#   perl tools/spelling.pl WORD_LIST FILE ...
#
# A FILE holds lines as morlin-bench --texts writes them:
#   NAME <tab> title <tab> TITLE
#   NAME <tab> page|drawing <tab> X Y COLOUR FACE HEIGHT STYLE INKL INKT INKR INKB: TEXT
# (tab-separated up to the text), or NAME <tab> text <tab> TEXT for a text
# with no place (a menu entry, a dialog's control).  NAME is the picture or
# place the text shows in ("7.2-3": item 7.2 after three presses).
#
# A line whose last word ends in a hyphen ("гра-") continues on the next
# line of the same picture: the fragment is joined with the first word of
# the text that starts that line (the text drawn next, or the leftmost of
# the nearest line below in the fragment's column; when neither makes a
# known word, another text just below that does).  A line broken at a
# compound's own hyphen ("горизонтально-" and "проецирующая", both known)
# keeps its two words.  Words are runs of letters; a hyphen between letters
# parts words that are checked one by one.  Texts of the Symbol face are
# Greek signs and are skipped; so are words of Latin letters alone (names of
# points and lines, keys); a word that mixes Latin and Cyrillic letters is
# always reported (a Latin C, E or P standing for the Cyrillic one).  Every
# other word goes to one hunspell process; a word it does not know and the
# word list lacks (compared in lower case) is printed with every picture it
# shows in:
#   spelling: WORD: NAME NAME ...
# Words of one to three capitals that look like Latin ones are judged by
# their place instead (names_of): a name of points written with a Cyrillic
# letter is printed as
#   spelling: a name with a Cyrillic letter: NAME: NAME NAME ...
# The exit status is 1 when one was found, 2 when the check could not run.
use strict;
use warnings;
use utf8;
use File::Temp qw(tempfile);

binmode STDOUT, ':utf8';
binmode STDERR, ':utf8';

sub fail {
    print STDERR "spelling: @_\n";
    exit 2;
}

fail('usage: spelling.pl WORD_LIST FILE ...') if @ARGV < 2;
my ($list_file, @files) = @ARGV;

# The letters of one alphabet that look like those of the other: names
# written with a Cyrillic one are reported (names_of below).
my $LookAlikeCapital = qr/[ABCEHKMOPTXАВСЕНКМОРТХ]/;
my $LookAlikeSmall = qr/[aceopxyасеорху]/;

# The word list: one word a line; '#' starts a comment.  %exact holds its
# words as written (its abbreviations in capitals).
my (%known, %exact);
open my $lf, '<:encoding(UTF-8)', $list_file or fail("cannot read $list_file: $!");
while (<$lf>) {
    s/#.*//;
    s/^\s+|\s+$//g;
    next if $_ eq '';
    $known{lc $_} = 1;
    $exact{$_} = 1;
}
close $lf;

my @order;      # names in the order first met
my %runs;       # name => [[x, y, height, text, ink left, ink right] ...]: the texts with a
                # place (a text of the Symbol face as "": its letters are Greek signs)
my %plain;      # name => [text ...]: titles, menus, dialogs
my %seen_name;

for my $file (@files) {
    open my $in, '<:encoding(UTF-8)', $file or fail("cannot read $file: $!");
    while (my $line = <$in>) {
        chomp $line;
        my $name;
        if ($line =~ /^([^\t]+)\t(?:title|text)\t(.*)$/) {
            $name = $1;
            push @{$plain{$name}}, $2;
        } elsif ($line =~ /^([^\t]+)\t(?:page|drawing)\t(-?\d+)\t(-?\d+)\t\d+\t([^\t]*)\t(-?\d+)\t\d+\t(-?\d+)\t-?\d+\t(-?\d+)\t-?\d+: (.*)$/) {
            $name = $1;
            push @{$runs{$name}}, [$2, $3, $5, $4 eq 'Symbol' ? '' : $8, $6, $7];
        } elsif ($line ne '') {
            fail("$file:$.: not a texts line: $line");
        }
        push @order, $name if defined $name && !$seen_name{$name}++;
    }
    close $in;
}

# The words of a text: runs of letters (a bar or a stroke over a letter
# dropped), split at the hyphens between them; a Cyrillic word spaced out
# letter by letter ("з а п а с   в р е м е н и": three letters or more, one
# blank between each two, all but the first small) is one word.
sub words_of {
    my ($text) = @_;
    $text =~ s/\p{M}//g;
    $text =~ s/(?<!\S)(\p{Cyrillic}(?: (?=\p{Ll})\p{Cyrillic}){2,})(?!\S)/$1 =~ s| ||gr/ge;
    return map { split /-/ } $text =~ /(\p{L}+(?:-\p{L}+)*)/g;
}

# What kind of word: 'mixed' (Latin and Cyrillic letters), 'cyrillic' (to
# check) or 'other' (skipped: Latin or Greek letters alone, names of points
# and lines, keys; or one to three capitals that look like Latin ones,
# which names_of below judges by their place in the text).
sub kind_of {
    my ($word) = @_;
    return 'other' if $word =~ /^$LookAlikeCapital{1,3}$/;
    my $cyrillic = $word =~ /\p{Cyrillic}/;
    return 'mixed' if $cyrillic && $word =~ /\p{Latin}/;
    return $cyrillic && $word !~ /[^\p{Cyrillic}]/ ? 'cyrillic' : 'other';
}

# Names of points and lines are Latin letters.  A Cyrillic letter that
# looks like a Latin one shows the same on screen but is another letter to
# every search, copy and check, so names_of reports the names of a text
# written with one.  A candidate is a word of one to three capitals, each
# A B C E H K M O P T X in either alphabet, with or without primes after
# it, or a small a c e o p x y of either alphabet with primes; it holds a
# Cyrillic letter and stands apart from other letters.  It is a name:
#   - always when it carries primes or mixes the two alphabets ("С'",
#     "ABС", "с''"): no Russian word does either;
#   - never when it is a small letter without primes (the Russian "с",
#     "а", "о");
#   - otherwise (Cyrillic capitals alone) unless it reads as Russian:
#     * a word of two or three capitals that the word list holds exactly so
#       (an abbreviation: Hallor's "ОК" button);
#     * a word in a row of capitals (a heading, "ЗАДАЧИ  НА"): a neighbour
#       is a capital word of more than three letters;
#     * one of the one-letter words А, В, С, К, О opening a sentence: at
#       the text's start, after a caption's number ("5.30  В  плоскости")
#       or after a full stop, "!" or "?", and followed by a word in small
#       letters other than "и" ("С помощью", "А  вот"; "А и B" names a
#       point), or after a full stop at the text's end (the sentence goes
#       on on the next line);
#     * a section's name: a letter that a text of the same picture names
#       a section by ("В - В", the letter on both sides of a dash), which
#       drafting writes in Cyrillic capitals;
#     * an initial: a capital with a full stop that starts the text or
#       follows a comma, before a capitalised word ("Н. Ветлугин,
#       С. Орешкина"), or a letter of an abbreviation with full stops
#       ("Ф.И.О.").
# A Cyrillic x between two numbers is a times sign written as a letter and
# is reported too (the sign is "×").
sub names_of {
    my ($text, $sections) = @_;
    my @names;
    $text =~ s/\p{M}//g;
    while ($text =~ /(?<!\p{L})($LookAlikeCapital{1,3}|$LookAlikeSmall)(?!\p{L})( ?['′″`]+)?/g) {
        my ($word, $primes, $at, $end) = ($1, $2, $-[1], $+[1]);
        next unless $word =~ /\p{Cyrillic}/;
        my $before = substr($text, 0, $at);
        my $after = substr($text, $end);
        my $name = $word . ($primes // '');
        if ($primes || $word =~ /\p{Latin}/) {
            push @names, $name;
            next;
        }
        next if $word =~ /\p{Ll}/;
        next if length($word) > 1 && $exact{$word};
        next if $sections->{$word};
        my ($left) = $before =~ /(\p{L}+)\P{L}*$/;
        my ($right) = $after =~ /^\P{L}*(\p{L}+)/;
        next if grep { defined && /^\p{Lu}+$/ && length > 3 } $left, $right;
        next if $word =~ /^[АВСКО]$/
            && ($before =~ /(?:^|^\s*[\d.]+|[.!?])\s*$/ && $after =~ /^\s+(?!и(?!\p{L}))\p{Ll}/
                || $before =~ /[.!?]\s*$/ && $after =~ /^\s*$/);
        next if length($word) == 1 && $before =~ /(?:^|,)\s*$/ && $after =~ /^\.\s*\p{Lu}\p{Ll}/;
        next if length($word) == 1 && ($before =~ /\p{L}\.$/ || $after =~ /^\.\p{L}/);
        push @names, $name;
    }
    push @names, 'х' while $text =~ /\d\s*х\s*\d/g;
    return @names;
}

# Each picture's hyphenated line ends and the words that may continue them,
# in this order: the first word of the line below (the nearest text under
# the fragment's line, of its height, that starts leftmost in its column:
# no more than two heights left of the line's first text, the texts joined
# to the fragment's by gaps of less than two heights); the first words of
# the next two texts drawn after the fragment's on another line (a page
# draws its lines in reading order, a column's last line before the next
# column's first); those of every text below the fragment's line within
# two of its heights, nearest line first, each line from the left.
my %fragments;    # name => [[run index, fragment, [[run index, joined word] ...]] ...]
my %ask;          # every Cyrillic word met, joined ones included
for my $name (@order) {
    my $list = $runs{$name} || [];
    for my $i (0 .. $#$list) {
        my ($x, $y, $h, $text) = @{$list->[$i]};
        $ask{$_} = 1 for words_of($text);
        next unless $text =~ /\p{L}-\s*$/;
        my $fragment = (words_of($text))[-1];
        my @starting = grep { $list->[$_][3] =~ /^\s*\p{L}/ } 0 .. $#$list;
        # Where the fragment's line starts in its column.
        my $start = $x;
        my $near = $h / 3;    # texts of a line stand this near to its y
        my @left = sort { $list->[$b][0] <=> $list->[$a][0] }
            grep { abs($list->[$_][1] - $y) <= $near && $list->[$_][0] < $x } 0 .. $#$list;
        my $edge = $list->[$i][4];
        for my $k (@left) {
            last if $edge - $list->[$k][5] >= 2 * $h;
            ($start, $edge) = ($list->[$k][0], $list->[$k][4]);
        }
        my @under = grep {
            $list->[$_][1] > $y + $near && $list->[$_][1] <= $y + 2 * $h && abs($list->[$_][2] - $h) <= 2
                && $list->[$_][0] >= $start - 2 * $h
        } 0 .. $#$list;
        # The text drawn next on another line, when it starts its line there
        # (none under the fragment's starts more than a height left of it);
        # else the leftmost of the nearest line.
        my ($drawn) = grep { $_ > $i && abs($list->[$_][1] - $y) > $near } @starting;
        my $leftmost = sub {
            my ($j) = @_;
            return !grep { abs($list->[$_][1] - $list->[$j][1]) <= $near && $list->[$_][0] < $list->[$j][0] - $h } @under;
        };
        my @first;
        my ($top) = sort { $a <=> $b } map { $list->[$_][1] } @under;
        # The text drawn next counts only on the nearest line below (a page
        # may draw a line of runs after the lines under it).
        if (defined $drawn && grep({ $_ == $drawn } @under) && $leftmost->($drawn)
            && $list->[$drawn][1] <= $top + $near) {
            @first = ($drawn);
        } elsif (@under) {
            my ($left) = sort { $list->[$a][0] <=> $list->[$b][0] } grep { $list->[$_][1] <= $top + $near } @under;
            @first = ($left) if $list->[$left][3] =~ /^\s*\p{L}/;
        }
        my @next = (grep { $_ > $i && abs($list->[$_][1] - $y) > $near } @starting)[0 .. 1];
        my @below = sort { $list->[$a][1] <=> $list->[$b][1] || $list->[$a][0] <=> $list->[$b][0] }
            grep { $list->[$_][1] > $y + $near && $list->[$_][1] <= $y + 2 * $h } @starting;
        my %seen;
        @below = grep { defined && !$seen{$_}++ } @first, @next, @below;
        next unless @below;
        my @candidates = map { [$_, $fragment . (words_of($list->[$_][3]))[0]] } @below;
        $ask{$_->[1]} = 1 for @candidates;
        push @{$fragments{$name}}, [$i, $fragment, \@candidates];
    }
    for my $text (@{$plain{$name} || []}) {
        $ask{$_} = 1 for words_of($text);
    }
}

# The Cyrillic words neither the word list nor hunspell knows.  One word no
# dictionary holds goes first: if hunspell does not name it, it is not
# reading what it is given (a wrong encoding reads as no misspelling).
my $probe = 'Щщъыьщщ';
my @ask = grep { kind_of($_) eq 'cyrillic' && !$known{lc $_} } sort keys %ask;
my ($ask_file, $ask_name) = tempfile('spelling-XXXXXX', TMPDIR => 1, UNLINK => 1);
binmode $ask_file, ':utf8';
print $ask_file "$_\n" for ($probe, @ask);
close $ask_file;
open my $from, '-|', 'hunspell', '-d', 'ru_RU', '-i', 'utf-8', '-l', $ask_name or fail("cannot start hunspell: $!");
binmode $from, ':utf8';
my %unknown;
while (<$from>) {
    chomp;
    $unknown{$_} = 1;
}
close $from;
fail('hunspell with its ru_RU dictionary did not answer as it should (hunspell-ru installed?)')
    if $? != 0 || !$unknown{$probe};
sub is_known {
    my ($word) = @_;
    my $kind = kind_of($word);
    return $kind eq 'other' || ($kind eq 'cyrillic' && !$unknown{$word});
}

# Each picture's words, every fragment joined to the first candidate that
# makes a known word, else to the first candidate (reported unless both
# parts are known words: a compound's hyphen at the line's end).
my %where;    # unknown word => {name => its place in the order met}
my @met;      # unknown words in the order met
my (%named_where, @named);    # the same for names written with a Cyrillic letter
my $words = 0;
for my $name (@order) {
    my $list = $runs{$name} || [];
    my (%ends, %starts);    # run index => joined word; run index => 1
    for my $f (@{$fragments{$name} || []}) {
        my ($i, $fragment, $candidates) = @$f;
        my ($pick) = grep { is_known($_->[1]) && !$starts{$_->[0]} } @$candidates;
        # A line that breaks at a compound's own hyphen ("горизонтально-
        # проецирующая"): the first candidate's word and the fragment both
        # known, each stays a word of its own.
        next if !$pick && is_known($fragment) && is_known((words_of($list->[$candidates->[0][0]][3]))[0]);
        $pick ||= $candidates->[0];
        $ends{$i} = $pick->[1];
        $starts{$pick->[0]} = 1;
    }
    my @words = map { words_of($_) } @{$plain{$name} || []};
    for my $i (0 .. $#$list) {
        my @w = words_of($list->[$i][3]);
        shift @w if $starts{$i};
        if (exists $ends{$i}) {
            pop @w;
            push @w, $ends{$i};
        }
        push @words, @w;
    }
    for my $word (@words) {
        $words++;
        next if is_known($word);
        push @met, $word unless $where{$word};
        $where{$word}{$name} //= scalar keys %{$where{$word}};
    }
    my @texts = (@{$plain{$name} || []}, map { $_->[3] } @$list);
    my %sections = map { /(?<!\p{L})(\p{Lu}) - \1(?!\p{L})/ ? ($1 => 1) : () } @texts;
    for my $text (@texts) {
        for my $word (names_of($text, \%sections)) {
            push @named, $word unless $named_where{$word};
            $named_where{$word}{$name} //= scalar keys %{$named_where{$word}};
        }
    }
}

sub pictures {
    my ($names) = @_;
    return join(' ', sort { $names->{$a} <=> $names->{$b} } keys %$names);
}
print "spelling: $_: ", pictures($where{$_}), "\n" for @met;
for my $word (@named) {
    my $what = $word eq 'х' ? 'a Cyrillic х for the times sign ×' : 'a name with a Cyrillic letter';
    print "spelling: $what: $word: ", pictures($named_where{$word}), "\n";
}
if (@met || @named) {
    printf "spelling: %d unknown words and %d names with a Cyrillic letter in %d words checked\n", scalar @met,
        scalar @named, $words;
    exit 1;
}
print "spelling: no unknown word in $words words checked\n";
exit 0;
