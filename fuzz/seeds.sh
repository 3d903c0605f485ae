#!/usr/bin/env bash
# Writes the seed inputs of every harness into OUT/<Harness>/, fresh each time: files of
# assets/ where the game has them, a few hand-written inputs where it has none.
# Usage: fuzz/seeds.sh OUT
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="${1:?usage: fuzz/seeds.sh OUT}"
rm -rf "$OUT"
for f in fuzz/*Fuzzer.cpp; do mkdir -p "$OUT/$(basename "$f" .cpp)"; done

# Copies files to DIR under names unique across folders (prefabs/levels/Level1.json -> prefabs_levels_Level1.json).
copy_to() {
  local dir="$1"; shift
  local f
  for f in "$@"; do cp "$f" "$dir/$(echo "${f#assets/}" | tr / _)"; done
}

copy_to "$OUT/SceneFuzzer" assets/scenes/*.json
copy_to "$OUT/TemplateFuzzer" $(find assets/prefabs -name '*.json')
copy_to "$OUT/DataAssetFuzzer" assets/data/*.json assets/audio/AudioMixer.json
copy_to "$OUT/AudioMixerFuzzer" assets/audio/Mixer.json
copy_to "$OUT/JsonFileFuzzer" $(find assets -name '*.json')
copy_to "$OUT/SpriteFuzzer" $(find assets -name '*.svg')
# assets/ holds no PNG: a header of 300 x 200 pixels.
printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x01\x2c\x00\x00\x00\xc8\x08\x06\x00\x00\x00' > "$OUT/SpriteFuzzer/header.png"
# The headers sit at the front; the rest of a sound only slows the fuzzer down.
for f in assets/sounds/*.wav; do head -c 512 "$f" > "$OUT/AudioHeaderFuzzer/$(basename "$f")"; done
# assets/ holds no Ogg: one page with a Vorbis identification packet, stereo, 44100 Hz, 44100 frames.
printf 'OggS\x00\x02\x44\xac\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x1e' \
  > "$OUT/AudioHeaderFuzzer/one-page.ogg"
printf '\x01vorbis\x00\x00\x00\x00\x02\x44\xac\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xb8\x01' \
  >> "$OUT/AudioHeaderFuzzer/one-page.ogg"

printf '%s' '{"Gold":120,"Stars":7,"IsAdsRemove":false,"Health":5,"OpenedLevels":3,"Helps":[{"Type":0,"Has":true},{"Type":1,"Has":false},{"Type":2,"Has":true},{"Type":3,"Has":false}]}' \
  > "$OUT/ProfileFuzzer/full.json"
printf '%s' '{"Gold":0,"Stars":0,"IsAdsRemove":true,"Health":0,"OpenedLevels":0,"Helps":null}' > "$OUT/ProfileFuzzer/no-helps.json"
printf '%s' '{"gold":"15","STARS":2.0,"isadsremove":1,"Unknown":[1,2]}' > "$OUT/ProfileFuzzer/odd-case.json"

printf '%s\n' 'wait-scene Game 10' 'tap 270 480' 'tap-object Level/Box # open it' 'drag-object Level/Item Level/Place 0.5' \
  'expect-text Hud/Timer 00:59' 'advance-clock 30' 'ad-fill rewarded yes' 'ad-next interstitial skipped' 'quit' \
  > "$OUT/ScriptFuzzer/play.txt"
printf '%s\n' '# start-up' '' 'wait 1.5' 'press 10 20' 'move 11 21' 'release 12 22' 'expect-log Loaded  scene' \
  'set-time-scale 2' 'screenshot out.png' 'expect-active Menu/Play' > "$OUT/ScriptFuzzer/input.txt"

# The first byte of a date input picks the offset assumed when the text gives none (56 means +00:00).
i=0
for d in '2026-12-31T23:59:59.9999999+14:00' '0001-01-01T00:00:00.0000000-14:00' '2024-02-29T12:00:00Z' \
         '2025-06-01T08:30:00.5' '9999-12-31T23:59:59.9999999+00:00' '2025-03-30T02:30:00+01:00'; do
  printf '8%s' "$d" > "$OUT/DateFuzzer/date$i.txt"
  i=$((i + 1))
done
