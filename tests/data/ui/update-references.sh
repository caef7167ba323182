#!/bin/sh
# Rewrites the reference pictures of the screenshot checks from the current
# build (run from the repository, after building test_ui, test_MainWindow and
# test_PartDialogs):
# review the changed pictures before committing them.
set -e
cd "$(dirname "$0")/../../.."
PELMORA_UPDATE_SCREENSHOTS=1 QT_QPA_PLATFORM=offscreen build/tests/ui/test_ui --gtest_filter='*Screenshot*'
# The main window at three desktop widths: the suite starts an X server of
# each width itself, and needs one of its own to start.
scripts/with-xvfb.sh env PELMORA_UPDATE_SCREENSHOTS=1 QT_QPA_PLATFORM=xcb \
    build/tests/MainWindow/test_MainWindow --gtest_filter='ScreenWidth.TheWindowMatchesItsReferences*'
# The window after Open, the nest panel with four parts and a result, and the
# manual panel, at 1600 and 1920.
scripts/with-xvfb.sh env PELMORA_UPDATE_SCREENSHOTS=1 QT_QPA_PLATFORM=xcb \
    build/tests/MainWindow/test_MainWindow --gtest_filter='ScreenWidth.AnOpenedPartAndThePanelsMatchTheirReferences'
# The window and its parameter dialogs in Chinese and in Russian, at two widths.
scripts/with-xvfb.sh env PELMORA_UPDATE_SCREENSHOTS=1 QT_QPA_PLATFORM=xcb \
    build/tests/MainWindow/test_MainWindow --gtest_filter='TranslatedLayout.*'
# The part previews of the open dialog and of the new part wizard.
scripts/with-xvfb.sh env PELMORA_UPDATE_SCREENSHOTS=1 QT_QPA_PLATFORM=xcb \
    build/tests/PartDialogs/test_PartDialogs --gtest_filter='*LookAs*:*LooksAs*'
