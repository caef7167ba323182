#include "geometry/SampleVote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Say { Yes, No, Abstain };

struct Outcome
{
    bool answer;
    int taken;
};

// Puts the samples to the vote in order until it is decided.
Outcome Vote(const std::vector<Say> &p_samples)
{
    SampleVote vote(int(p_samples.size()));
    int taken = 0;
    for (Say say : p_samples) {
        if (vote.IsDecided())
            break;
        ++taken;
        if (say == Say::Yes)
            vote.Yes();
        else if (say == Say::No)
            vote.No();
        else
            vote.Abstain();
    }
    return {vote.Answer(), taken};
}

bool MoreYesThanNo(const std::vector<Say> &p_samples)
{
    int balance = 0;
    for (Say say : p_samples)
        balance += say == Say::Yes ? 1 : say == Say::No ? -1 : 0;
    return balance > 0;
}

std::string Text(const std::vector<Say> &p_samples)
{
    std::string text;
    for (Say say : p_samples)
        text += say == Say::Yes ? 'y' : say == Say::No ? 'n' : '-';
    return text;
}

} // namespace

// Stopping early never changes the answer: every sequence of up to eight
// samples, each yes, no or abstaining, gets the answer of the whole count.
TEST(SampleVote, StoppingEarlyGivesTheAnswerOfTheWholeCount)
{
    for (int length = 1; length <= 8; ++length) {
        std::vector<Say> samples(size_t(length), Say::Yes);
        int sequences = 1;
        for (int i = 0; i < length; ++i)
            sequences *= 3;
        for (int code = 0; code < sequences; ++code) {
            int rest = code;
            for (Say &say : samples) {
                say = Say(rest % 3);
                rest /= 3;
            }
            ASSERT_EQ(Vote(samples).answer, MoreYesThanNo(samples)) << Text(samples);
        }
    }
}

// The vote stops as soon as the samples left cannot turn it.
TEST(SampleVote, StopsOnceTheRestCannotTurnTheMajority)
{
    const struct
    {
        const char *samples;
        bool answer;
        int taken;
    } cases[] = {
        {"nnnnnnnnnnnnnnnn", false, 8}, // a tie is no
        {"yyyyyyyyyyyyyyyy", true, 9},
        {"ynynynynynynynyn", false, 16},
        {"nynynynynynynyny", false, 15},
        {"--------nnnnnnnn", false, 12},
        {"yyyy------------", true, 13},
        {"yyyyyyyyy-------", true, 9},
    };
    for (const auto &test : cases) {
        std::vector<Say> samples;
        for (const char *c = test.samples; *c; ++c)
            samples.push_back(*c == 'y' ? Say::Yes : *c == 'n' ? Say::No : Say::Abstain);
        const Outcome outcome = Vote(samples);
        EXPECT_EQ(outcome.answer, test.answer) << test.samples;
        EXPECT_EQ(outcome.taken, test.taken) << test.samples;
    }
}
