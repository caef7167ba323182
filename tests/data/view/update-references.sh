#!/bin/sh
# Rewrites the reference pictures of the 3D view's screenshot checks from the
# current build (run from the repository, after building test_view), on the
# private X server the view suite runs on: review the changed pictures before
# committing them.
set -e
cd "$(dirname "$0")/../../.."
PELMORA_UPDATE_SCREENSHOTS=1 scripts/with-xvfb.sh env QT_QPA_PLATFORM=xcb build/tests/view/test_view --gtest_filter='*LookAsTheyDid*'
