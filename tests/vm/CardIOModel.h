#pragma once

// The machine's cylinders and switches behind the card peer: the outputs the
// card is told to switch show in its output word, and each switched output
// answers with the done inputs a real chuck, holder or valve would give, at
// once.  Procedures that clamp, release and wait for done inputs then run
// through on the peer as on a machine.
//
// Rules may be added while the peer serves: they are kept under a lock of
// their own, which the peer's hook takes under the peer's lock (the model
// never calls the peer).

#include "CardPeer.h"
#include "PeerRegisters.h"

#include "params/HardPara.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class CardIOModel
{
public:
    // The card's output-control register: the written port's bit, then the
    // bit again when switched on, 0 when switched off.
    static constexpr int OutputControl = 108;
    static constexpr int CardPortCount = 16;

    // When output p_output is switched to p_on, the done input p_input reads
    // active (or, with p_active false, inactive); the input's level as its
    // record gives it (0 active when set, 1 active when clear).
    void Answer(int p_output, bool p_on, const CIOInfo &p_input, bool p_active)
    {
        if (!isCardPort(p_output) || !isCardPort(p_input.port) || p_input.logic > 1)
            return;
        const bool set = p_active == (p_input.logic == 0);
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->rules[{p_output, p_on}].emplace_back(p_input.port, set);
    }

    // Each chuck and clutch of the machine block: its clamp output at its
    // active level makes the clamp-done input active and the loose-done input
    // inactive; the loose output the reverse.
    void AnswerChucks(const CHardPara &p_hard)
    {
        for (const CChuckPara &chuck : p_hard.m_chucks) {
            answerPair(chuck.clamp.output, chuck.clamp.doneInput, chuck.loose.doneInput);
            answerPair(chuck.loose.output, chuck.loose.doneInput, chuck.clamp.doneInput);
        }
    }
    // Each holder: lift-up output -> up done, down not; lay-down the reverse.
    void AnswerHolders(const CHardPara &p_hard)
    {
        for (const CHolderPara &holder : p_hard.m_holders) {
            answerPair(holder.liftUpOutput, holder.liftUpDoneInput, holder.layDownDoneInput);
            answerPair(holder.layDownOutput, holder.layDownDoneInput, holder.liftUpDoneInput);
        }
    }

    // Becomes the card peer's write hook; p_also (another script of the
    // case) sees every write after the model.
    void Install(CardPeer &p_card, CardPeer::WriteHook p_also = {})
    {
        const std::shared_ptr<State> state = m_state;
        p_card.setWriteHook([state, p_also](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
            if (p_request.address == OutputControl && p_request.values.size() >= 2)
                state->apply(p_request.values[0], p_request.values[1], p_registers);
            if (p_also)
                p_also(p_request, p_registers);
        });
    }

    // How many output switches the model has answered.
    int Switches() const
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->switches;
    }

private:
    static bool isCardPort(int p_port) { return p_port >= 1 && p_port <= CardPortCount; }
    static int bit(int p_port) { return 1 << (p_port - 1); }

    void answerPair(const CIOInfo &p_output, const CIOInfo &p_done, const CIOInfo &p_other)
    {
        const bool on = p_output.logic == 0;
        Answer(p_output.port, on, p_done, true);
        Answer(p_output.port, on, p_other, false);
    }

    struct State
    {
        mutable std::mutex mutex;
        std::map<std::pair<int, bool>, std::vector<std::pair<int, bool>>> rules;
        int switches = 0;

        void apply(int32_t p_mask, int32_t p_value, std::map<int, int32_t> &p_registers)
        {
            int32_t &outputs = p_registers[CardOutputs];
            outputs = (outputs & ~p_mask) | (p_value & p_mask);
            std::lock_guard<std::mutex> lock(mutex);
            for (int port = 1; port <= CardPortCount; ++port) {
                if (!(p_mask & bit(port)))
                    continue;
                ++switches;
                const auto rule = rules.find({port, (p_value & bit(port)) != 0});
                if (rule == rules.end())
                    continue;
                int32_t &inputs = p_registers[CardInputs];
                for (const auto &[input, set] : rule->second)
                    inputs = set ? (inputs | bit(input)) : (inputs & ~bit(input));
            }
        }
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
