#!/usr/bin/env bash
# Renders mitred_square_part.png, the reference of ThumbnailTest, with the
# nest tests of a build on a private X server:
#   tests/data/nest/make_thumbnail.sh [build folder, default build]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)
build_dir=$(cd "${1:-$source_dir/build}" && pwd)
cd "$build_dir/tests/nest"
PELMORA_UPDATE_SCREENSHOTS=1 QT_QPA_PLATFORM=xcb "$source_dir/scripts/with-xvfb.sh" \
    ./test_nest --gtest_filter=ThumbnailTest.AMitredSquarePartLooksAsItDid
