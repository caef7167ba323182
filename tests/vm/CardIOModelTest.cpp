// The IO model behind the card peer: outputs the machine switches answer
// with the done inputs of the chucks and holders, so the waits complete.

#include "CardIOModel.h"
#include "PeerMachine.h"

namespace {

// The steps and the model work from one port map: the records set in the machine parameters also
// become the model's rules, so a port changed here changes both sides together.
class IOModel : public PeerMachine
{
protected:
    void SetUp() override
    {
        PeerMachine::SetUp();
        CHardPara &hard = *GetHardPara();
        hard.m_chucks[ChuckMain].clamp = {PortRecord(3), PortRecord(5), 0};
        hard.m_chucks[ChuckMain].loose = {PortRecord(4), PortRecord(6), 0};
        // A clutch whose done input is active when clear.
        hard.m_chucks[ChuckAuxClutch].clamp = {PortRecord(7), PortRecord(9, 1), 0};
        hard.m_chucks[ChuckAuxClutch].loose = {PortRecord(8), PortRecord(10), 0};
        hard.m_holders[0].liftUpOutput = PortRecord(11);
        hard.m_holders[0].liftUpDoneInput = PortRecord(12);
        hard.m_holders[0].layDownOutput = PortRecord(13);
        hard.m_holders[0].layDownDoneInput = PortRecord(14);
        // Rules are made from the records as they stand at this call, so the ports must be filled
        // in first. A record whose port lies outside 1 to 16 adds no rule.
        model.AnswerChucks(hard);
        model.AnswerHolders(hard);
        model.Install(cardPeer);
        // A clutch that reads clamped before it ever clamped would hide a
        // missing answer.
        cardPeer.setRegister(CardInputs, PortBit(10));
    }

    // The installed hook shares the rule state through its own pointer, so it does not depend on
    // this object's lifetime.
    CardIOModel model;
};

} // namespace

TEST_F(IOModel, AClampAnswersWithItsDoneInputAndTheLooseTakesItBack)
{
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckClamped, {ChuckMain}), 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepChuckClamp, {ChuckMain}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckClamped, {ChuckMain}), 1);
    EXPECT_TRUE(machine.IsChuckClamped(ChuckMain, false));
    EXPECT_FALSE(machine.IsChuckLoose(ChuckMain, false));

    EXPECT_EQ(Run(&CVirtualMachine::stepChuckLoose, {ChuckMain}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckLoose, {ChuckMain}), 1);
    EXPECT_TRUE(machine.IsChuckLoose(ChuckMain, false));
    EXPECT_FALSE(machine.IsChuckClamped(ChuckMain, false));
    // The model counts ports, not writes: one for output 3 and one for output 4. A step that also
    // switched the opposite output off would raise the count.
    EXPECT_EQ(model.Switches(), 2);
}

TEST_F(IOModel, AnInputActiveWhenClearIsClearedByItsAnswer)
{
    // Input 9 is clear and so already reads active; with loose-done input 10 active too, the
    // clutch must not count as clamped.
    EXPECT_FALSE(machine.IsChuckClamped(ChuckAuxClutch, false));
    EXPECT_EQ(Run(&CVirtualMachine::stepChuckClamp, {ChuckAuxClutch}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckClamped, {ChuckAuxClutch}), 1);
    // Clamping clears both bits: 9 because clear is its active level, 10 because loose-done goes
    // inactive. Loosening sets both.
    EXPECT_EQ(cardPeer.getRegister(CardInputs) & (PortBit(9) | PortBit(10)), 0);
    EXPECT_EQ(Run(&CVirtualMachine::stepChuckLoose, {ChuckAuxClutch}), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitChuckLoose, {ChuckAuxClutch}), 1);
    EXPECT_EQ(cardPeer.getRegister(CardInputs) & (PortBit(9) | PortBit(10)), PortBit(9) | PortBit(10));
}

TEST_F(IOModel, TheOutputWordFollowsTheSwitchesAndOtherScriptsStillSeeTheWrites)
{
    std::atomic<int> seen{0};
    // This replaces the hook from the set-up but keeps the same rules, so the holders still
    // answer.
    model.Install(cardPeer, [&](const CardPeer::Request &p_request, std::map<int, int32_t> &) {
        if (p_request.address == CardIOModel::OutputControl)
            ++seen;
    });
    EXPECT_EQ(Run(&CVirtualMachine::stepAllHolderLiftUp), 1);
    EXPECT_EQ(Run(&CVirtualMachine::stepWaitAllHolderUp), 1);
    EXPECT_TRUE(machine.IsHolderUp(0));
    EXPECT_EQ(cardPeer.getRegister(CardOutputs) & PortBit(11), PortBit(11));
    // No rule exists for output 11 going off, so only the output word changes and the done inputs
    // keep their levels.
    EXPECT_EQ(Run(&CVirtualMachine::stepSetOutput, {11, false}), 1);
    EXPECT_EQ(cardPeer.getRegister(CardOutputs) & PortBit(11), 0);
    // Lifting takes at least one write and the switch-off another; further holders may add more.
    EXPECT_GE(seen.load(), 2);
}
