#pragma once

// A tube on the card and follower peers for the centre seeking: the
// follower follows once its edge seek is sent and ends each jog; the card's
// seek moves of X stop at the tube's sides, where the follower reports the
// edge found.  Other moves of X and flat-point probes go where the card
// takes them, unless X is pinned (a probe that never moves).

#include "CardPeer.h"

#include <atomic>
#include <memory>

class SeekCenterScript
{
public:
    // Follower status words 5 and 6, the card's X pulse counter and its
    // relative move, the follower's command register.
    static constexpr int RunState = 1010;
    static constexpr int SubState = 1012;
    static constexpr int CardX = 1032;
    static constexpr int CardMove = 116;
    static constexpr int Command = 101;
    static constexpr int EdgeSeekCommand = 17;
    static constexpr int JogCommand = 9;

    // The sides in X pulses; p_pinnedX >= 0 keeps X there whatever moves it.
    SeekCenterScript(CardPeer &p_card, CardPeer &p_follower, int p_minSide, int p_maxSide, int p_pinnedX = -1)
    {
        CardPeer *follower = &p_follower;
        p_follower.setWriteHook([](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
            if (p_request.address != Command || p_request.values.empty())
                return;
            if (p_request.values[0] == EdgeSeekCommand)
                SetRunState(p_registers, 0x80000003u, 4); // following at height
            else if (p_request.values[0] == JogCommand)
                SetRunState(p_registers, 0x80000002u, 0); // the move ended
        });
        auto seekMoves = std::make_shared<std::atomic<int>>(0);
        p_card.setWriteHook([=](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
            if (p_request.address != CardMove)
                return;
            if (p_pinnedX >= 0) {
                p_registers[CardX] = p_pinnedX;
                return;
            }
            // The seek moves are the first and the third of a pass.
            const int move = ++*seekMoves;
            if (move == 1 || move == 3) {
                p_registers[CardX] = move == 1 ? p_minSide : p_maxSide;
                follower->setRegister(RunState, int32_t(0x80000006u)); // the edge found
                follower->setRegister(SubState, 0);
            }
        });
    }

private:
    static void SetRunState(std::map<int, int32_t> &p_registers, uint32_t p_state, int p_subState)
    {
        p_registers[RunState] = int32_t(p_state);
        p_registers[SubState] = p_subState;
    }
};
