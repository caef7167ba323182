#pragma once

// The count of a yes-or-no question put to a fixed number of samples: the
// answer is yes when more samples say yes than no (a sample may abstain).
// Once the samples left cannot turn the majority, the answer is known and
// the remaining samples, costly to take, need not be.
class SampleVote
{
public:
    explicit SampleVote(int p_samples) : m_left(p_samples) {}

    void Yes()
    {
        ++m_yes;
        --m_left;
    }
    void No()
    {
        ++m_no;
        --m_left;
    }
    void Abstain() { --m_left; }

    // True when the samples left can no longer change the answer.
    bool IsDecided() const { return m_no >= m_yes + m_left || m_yes > m_no + m_left; }
    bool Answer() const { return m_yes > m_no; }

private:
    int m_left;
    int m_yes = 0;
    int m_no = 0;
};
