#!/bin/sh
# Rewrites the reference pictures of the command hub's screenshot checks from
# the current build (run from the repository, after building test_service):
# review the changed pictures before committing them.
set -e
cd "$(dirname "$0")/../../.."
PELMORA_UPDATE_SCREENSHOTS=1 QT_QPA_PLATFORM=xcb scripts/with-xvfb.sh build/tests/service/test_service \
    --gtest_filter='HubDeterminationTest.ADryRunsSamplesBecomeALayerTwoTraceOfItsView:HubSeekDialogsTest.EachTestPieceLooksAsItsReference'
