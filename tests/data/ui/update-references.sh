#!/bin/sh
# Rewrites the reference pictures of the screenshot checks from the current
# build (run from the repository, after building test_ui): review the changed
# pictures before committing them.
set -e
cd "$(dirname "$0")/../../.."
PELMORA_UPDATE_SCREENSHOTS=1 QT_QPA_PLATFORM=offscreen build/tests/ui/test_ui --gtest_filter='*Screenshot*'
