#!/usr/bin/env bash
# Builds libjpeg-turbo and libpng from Debian's source packages with the fuzzers'
# instrumentation (coverage, AddressSanitizer, UndefinedBehaviorSanitizer), so that the JPEG
# and PNG fuzzers see the decoders and not only the program's calls into them. The system's
# libraries are not instrumented: a fuzzer linked with them finds no path inside a decoder.
#
#   scripts/fuzz-deps.sh DIR
#
# leaves DIR/prefix/{include,lib} with static libjpeg.a and libpng.a and prints the CMake
# options that make the build use them. A second run with the same sources reuses them.
#
# The sources come through apt from the distribution's own archive, with an apt state of its
# own in DIR (deb-src entries made from the system's deb entries): the machine's apt
# configuration is not changed. apt checks each file against the archive's signed index.
set -euo pipefail

dir=$(realpath -m "${1:?usage: fuzz-deps.sh DIR}")
mkdir -p "$dir"
prefix=$dir/prefix
apt_dir=$dir/apt
src=$dir/src
flags="-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
jobs=$(nproc)

if [ ! -f "$prefix/done" ]; then
  rm -rf "$apt_dir" "$src" "$prefix"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources" "$src" \
           "$prefix/include" "$prefix/lib"
  # The system's deb entries (deb822 or one-line form) as deb-src entries.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -n 's/^Types:.*\bdeb\b.*$/Types: deb-src/;p' "$f" >"$apt_dir/sources/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -n 's/^deb\s/deb-src /p' "$f" >"$apt_dir/sources/$(basename "$f")"
  done
  # Only the distribution's own archive serves its source packages.
  grep -l 'debian' "$apt_dir/sources/"* >/dev/null 2>&1 || { echo "fuzz-deps: no Debian archive in the apt sources" >&2; exit 1; }
  for f in "$apt_dir/sources/"*; do grep -q 'debian' "$f" || rm -f "$f"; done
  apt_opts=(-q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
            -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
            -o APT::Sandbox::User=root)
  apt-get "${apt_opts[@]}" update >/dev/null
  # The release's own versions: the ones the program is built against elsewhere.
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  (cd "$src" && apt-get "${apt_opts[@]}" source --only-source \
      "libjpeg-turbo/$codename" "libpng1.6/$codename" >"$dir/source.log" 2>&1) ||
    { tail -20 "$dir/source.log" >&2; exit 1; }

  jpeg_src=$(find "$src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -1)
  png_src=$(find "$src" -maxdepth 1 -type d -name 'libpng1.6-*' | head -1)

  # libjpeg-turbo: the static library alone, without SIMD (its assembly is not instrumented;
  # the C code paths are what the fuzzer should see).
  CC=clang cmake -S "$jpeg_src" -B "$dir/build-jpeg" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_FLAGS="$flags" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON >"$dir/build-jpeg.log"
  cmake --build "$dir/build-jpeg" -j"$jobs" --target jpeg-static >>"$dir/build-jpeg.log"
  cp "$dir/build-jpeg/libjpeg.a" "$prefix/lib/"
  cp "$jpeg_src"/{jpeglib.h,jmorecfg.h,jerror.h} "$dir/build-jpeg/jconfig.h" "$prefix/include/"

  # libpng: the static library alone, without the SSE filters, against the system's zlib.
  CC=clang cmake -S "$png_src" -B "$dir/build-png" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_FLAGS="$flags" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF >"$dir/build-png.log"
  cmake --build "$dir/build-png" -j"$jobs" --target png_static >>"$dir/build-png.log"
  cp "$(find "$dir/build-png" -maxdepth 1 -name 'libpng*.a' | head -1)" "$prefix/lib/libpng.a"
  cp "$png_src"/{png.h,pngconf.h} "$dir/build-png/pnglibconf.h" "$prefix/include/"

  { basename "$jpeg_src"; basename "$png_src"; } >"$prefix/done"
fi

echo "-DJPEG_INCLUDE_DIR=$prefix/include -DJPEG_LIBRARY=$prefix/lib/libjpeg.a" \
     "-DPNG_PNG_INCLUDE_DIR=$prefix/include -DPNG_LIBRARY=$prefix/lib/libpng.a"
