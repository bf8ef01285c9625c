#!/usr/bin/env bash
# Fails when a translation is not finished for the texts in the code: run
# over a copy of the .ts files, lupdate (scripts/update-translations.sh)
# must change nothing, so no text of the code is missing from a file and no
# entry is left of a text gone from it; no entry may be unfinished or
# obsolete; and each translation keeps its text's placeholders (%1, %n)
# and has a mnemonic (&) where the text has one.
# Usage: check_translations.sh LUPDATE [TS_FOLDER]   (translations/ when not given)
set -euo pipefail
lupdate=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
folder=${2:-$root/translations}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

shopt -s nullglob
ts_files=("$folder"/mirvane_*.ts)
[ ${#ts_files[@]} -gt 0 ] || { echo "FAIL: no mirvane_*.ts in $folder" >&2; exit 1; }
cp "${ts_files[@]}" "$work/"
LUPDATE=$lupdate bash "$root/scripts/update-translations.sh" -o "$work"

for file in "${ts_files[@]}"; do
  name=$(basename "$file")
  updated="$work/$name"
  # The texts each file holds, by context and text, to name what differs.
  texts() {
    perl -0777 -ne 'while (/<context>\s*<name>(.*?)<\/name>(.*?)<\/context>/gs) { my $c = $1; my $b = $2;
      print "$c: \"$1\"\n" while $b =~ /<source>(.*?)<\/source>/gs }' "$1" | sort
  }
  missing=$(comm -13 <(texts "$file") <(texts "$updated"))
  obsolete=$(comm -23 <(texts "$file") <(texts "$updated"))
  [ -z "$missing" ] || fail "$name lacks texts of the code:"$'\n'"$missing"
  [ -z "$obsolete" ] || fail "$name holds texts no longer in the code (obsolete):"$'\n'"$obsolete"
  if ! cmp -s "$file" "$updated"; then
    fail "$name is not up to date with the texts in the code (run scripts/update-translations.sh, then translate):"$'\n'"$(diff "$file" "$updated" || true)"
  fi
  # Every entry finished, none obsolete; placeholders and mnemonics kept.
  problems=$(perl -0777 -ne '
    sub plain { my $t = shift; $t =~ s/&#x?[0-9a-fA-F]+;/ /g; $t =~ s/&lt;/</g; $t =~ s/&gt;/>/g; $t =~ s/&quot;/"/g; $t =~ s/&apos;/\x27/g; $t =~ s/&amp;/&/g; $t }
    sub markers { my $t = shift; join " ", sort($t =~ /%(?:\d+|n)/g) }
    sub mnemonic { my $t = shift; $t =~ s/&&//g; $t =~ /&/ ? 1 : 0 }
    while (/<message(?: [^>]*)?>(.*?)<\/message>/gs) {
      my $m = $1;
      my ($source) = $m =~ /<source>(.*?)<\/source>/s;
      my ($attributes, $translation) = $m =~ /<translation([^>]*)>(.*?)<\/translation>/s;
      $source = plain($source);
      if ($attributes =~ /type="(\w+)"/) { print "$1: \"$source\"\n"; next; }
      my @forms = $translation =~ /<numerusform>(.*?)<\/numerusform>/gs;
      @forms = ($translation) unless @forms;
      for my $form (map { plain($_) } @forms) {
        print "empty: \"$source\"\n" if $form eq "";
        print "placeholders differ: \"$source\" -> \"$form\"\n" if markers($form) ne markers($source);
        print "mnemonic differs: \"$source\" -> \"$form\"\n" if mnemonic($form) != mnemonic($source);
      }
    }' "$updated")
  [ -z "$problems" ] || fail "$name:"$'\n'"$problems"
done
[ "$failed" -eq 0 ] || exit 1
echo "translations complete: ${ts_files[*]##*/}"
