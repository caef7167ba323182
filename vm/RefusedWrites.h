#pragma once

// Three failed writes of one batch in a row pause the run, of the card's
// motion items as of the follower's curve data: each failure costs the
// kernel cycle the link's tries, and the card runs on meanwhile.
constexpr int MostRefusedWritesInARow = 3;
