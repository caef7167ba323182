#pragma once

// A tube lying on the machine, played by the card and follower peers: the
// card runs every move at once (its pulse counters take the relative and
// grouped moves), B turns the tube's section about the rotation centre, and
// the follower finds the section's sides and the height of its top from the
// geometry.  Positive B turns the section clockwise as seen with X to the
// right and Z up.
//
// The follower: an edge seek (command 17) makes it follow; an X move during
// it stops at the section's side in the direction of the move, where it
// reports the edge found.  A follow command follows the top at the given
// height; a jog, an absolute move or a stop ends in "move ended".  Its
// position (micrometres, downwards positive) is the negated top height less
// the follow height, so that a stored height is the top's Z plus that height.

#include "CardPeer.h"
#include "PeerMachine.h"

#include "devices/FollowerRegisters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

// A rectangle of width x height, or a circle of the given radius, whose
// centre lies at (offsetX, offsetZ) from the rotation centre and which is
// turned by turnDegrees, both at B = 0.
struct TubeSection
{
    bool circle = false;
    double width = 0.0; // the diameter of a circle
    double height = 0.0;
    double offsetX = 0.0;
    double offsetZ = 0.0;
    double turnDegrees = 0.0;

    static TubeSection Rectangle(double p_width, double p_height, double p_offsetX, double p_offsetZ,
                                 double p_turnDegrees)
    {
        return {false, p_width, p_height, p_offsetX, p_offsetZ, p_turnDegrees};
    }
    static TubeSection Circle(double p_diameter, double p_offsetX, double p_offsetZ)
    {
        return {true, p_diameter, p_diameter, p_offsetX, p_offsetZ, 0.0};
    }
};

class TubeSectionScript
{
public:
    // Pulses per unit of every card axis the tests set; the rotation centre
    // stands at X = p_centreX, Z = 0.  The card's axes stand where they are
    // to start from.
    TubeSectionScript(CardPeer &p_card, CardPeer &p_follower, const TubeSection &p_section, double p_centreX,
                      double p_pulsesPerUnit, double p_followHeight)
        : m_section(p_section)
        , m_centreX(p_centreX)
        , m_perUnit(p_pulsesPerUnit)
        , m_followHeight(p_followHeight)
    {
        for (int axis = 0; axis < 4; ++axis)
            m_axes[size_t(axis)] = p_card.getRegister(CardPulses + 4 * axis) / m_perUnit;
        p_follower.setRegister(FollowerRunState, int32_t(MoveEnded));
        p_follower.setRegister(FollowerRunCommand, 0);
        CardPeer *follower = &p_follower;
        p_card.setWriteHook([this, follower](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
            onCardWrite(p_request, p_registers, *follower);
        });
        p_follower.setWriteHook([this](const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers) {
            onFollowerCommand(p_request, p_registers);
        });
    }

    // Where the section's centre stands in the machine at B.
    std::array<double, 2> CentreAt(double p_bDegrees) const
    {
        const std::array<double, 2> offset = Turned({m_section.offsetX, m_section.offsetZ}, p_bDegrees);
        return {m_centreX + offset[0], offset[1]};
    }
    // The section's outline points (corners; for a circle, none) at B.
    std::vector<std::array<double, 2>> CornersAt(double p_bDegrees) const
    {
        const std::array<double, 2> centre = CentreAt(p_bDegrees);
        std::vector<std::array<double, 2>> corners;
        const double halfW = m_section.width / 2.0;
        const double halfH = m_section.height / 2.0;
        for (const auto &corner : {std::array<double, 2>{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH},
                                   {-halfW, halfH}}) {
            const std::array<double, 2> turned = Turned(corner, p_bDegrees + m_section.turnDegrees);
            corners.push_back({centre[0] + turned[0], centre[1] + turned[1]});
        }
        return corners;
    }
    // The section's extent in X at B: its sides as the follower finds them.
    std::array<double, 2> SidesAt(double p_bDegrees) const
    {
        const std::array<double, 2> centre = CentreAt(p_bDegrees);
        if (m_section.circle)
            return {centre[0] - m_section.width / 2.0, centre[0] + m_section.width / 2.0};
        std::array<double, 2> sides{1e300, -1e300};
        for (const auto &corner : CornersAt(p_bDegrees)) {
            sides[0] = std::min(sides[0], corner[0]);
            sides[1] = std::max(sides[1], corner[0]);
        }
        return sides;
    }
    // The highest point of the section over X at B (the lowest value when X
    // misses the section).
    double TopAt(double p_x, double p_bDegrees) const
    {
        const std::array<double, 2> centre = CentreAt(p_bDegrees);
        if (m_section.circle) {
            const double r = m_section.width / 2.0;
            const double dx = p_x - centre[0];
            return std::abs(dx) <= r ? centre[1] + std::sqrt(r * r - dx * dx) : Missed;
        }
        const auto corners = CornersAt(p_bDegrees);
        double top = Missed;
        for (size_t i = 0; i < corners.size(); ++i) {
            const auto &a = corners[i];
            const auto &b = corners[(i + 1) % corners.size()];
            if (p_x < std::min(a[0], b[0]) || p_x > std::max(a[0], b[0]) || a[0] == b[0])
                continue;
            top = std::max(top, a[1] + (b[1] - a[1]) * (p_x - a[0]) / (b[0] - a[0]));
        }
        return top;
    }

    double X() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_axes[0];
    }
    double B() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_axes[3];
    }
    // The card's position in units, as the peer's counters hold it.
    std::array<double, 4> Axes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_axes;
    }
    static constexpr double Missed = -1e9;

private:
    static constexpr uint32_t MoveEnded = 0x80000002u;
    static constexpr uint32_t Following = 0x80000003u;
    static constexpr uint32_t EdgeFound = 0x80000006u;
    static constexpr int FollowingSubState = 4;
    static constexpr int CardAxisMoveRelWords = 7;
    static constexpr int CardAxisMoveGroupWords = 16;

    static std::array<double, 2> Turned(const std::array<double, 2> &p_point, double p_clockwiseDegrees)
    {
        const double a = -p_clockwiseDegrees * M_PI / 180.0;
        return {p_point[0] * std::cos(a) - p_point[1] * std::sin(a), p_point[0] * std::sin(a) + p_point[1] * std::cos(a)};
    }

    void onCardWrite(const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers, CardPeer &p_follower)
    {
        // The peer itself runs a relative move into its counters; a grouped
        // move is run here.
        std::array<int, 4> move{};
        if (p_request.address == CardAxisMoveRel && p_request.values.size() >= CardAxisMoveRelWords) {
            for (int axis = 0; axis < 4; ++axis)
                move[size_t(axis)] = p_request.values[size_t(3 + axis)];
        } else if (p_request.address == CardAxisMoveGroup && p_request.values.size() >= CardAxisMoveGroupWords) {
            for (int axis = 0; axis < 4; ++axis) {
                move[size_t(axis)] = p_request.values[size_t(4 * axis + 3)];
                p_registers[CardPulses + 4 * axis] += move[size_t(axis)];
            }
        } else {
            return;
        }
        bool edgeFound = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const double from = (p_registers[CardPulses] - move[0]) / m_perUnit;
            double x = p_registers[CardPulses] / m_perUnit;
            const double b = p_registers[CardPulses + 12] / m_perUnit;
            if (m_seeking && move[0] != 0) {
                // The follower loses the surface at the side the head moves to.
                const std::array<double, 2> sides = SidesAt(b);
                const double side = move[0] < 0 ? sides[0] : sides[1];
                if ((move[0] < 0 && side >= x && side <= from) || (move[0] > 0 && side <= x && side >= from)) {
                    p_registers[CardPulses] = int(std::lround(side * m_perUnit));
                    x = p_registers[CardPulses] / m_perUnit;
                    m_seeking = false;
                    edgeFound = true;
                }
            }
            m_axes = {x, p_registers[CardPulses + 4] / m_perUnit, p_registers[CardPulses + 8] / m_perUnit, b};
        }
        // The follower's lock after the script's is released: its own hook
        // takes them the other way round.
        if (edgeFound) {
            p_follower.setRegister(FollowerRunState, int32_t(EdgeFound));
            p_follower.setRegister(FollowerRunCommand, 0);
        }
    }

    void onFollowerCommand(const CardPeer::Request &p_request, std::map<int, int32_t> &p_registers)
    {
        if (p_request.address != FollowerRegisters::CommandRegister || p_request.values.empty())
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        const int command = p_request.values[0];
        const bool follows = command == FollowerRegisters::Command17 || command == FollowerRegisters::FollowCommand;
        if (follows) {
            m_seeking = command == FollowerRegisters::Command17;
            const double top = TopAt(m_axes[0], m_axes[3]);
            p_registers[FollowerPosition] = int32_t(std::lround(-(top + m_followHeight) * 1000.0));
            p_registers[FollowerRegisters::SignalHeightRegister] = int32_t(std::lround(m_followHeight * 1000.0));
            p_registers[FollowerRunState] = int32_t(Following);
            p_registers[FollowerRunCommand] = FollowingSubState;
            return;
        }
        m_seeking = false;
        if (command == FollowerRegisters::MoveAbsCommand && p_request.values.size() >= 3)
            p_registers[FollowerPosition] = p_request.values[2];
        p_registers[FollowerRunState] = int32_t(MoveEnded);
        p_registers[FollowerRunCommand] = 0;
    }

    const TubeSection m_section;
    const double m_centreX;
    const double m_perUnit;
    const double m_followHeight;
    mutable std::mutex m_mutex;
    std::array<double, 4> m_axes{};
    bool m_seeking = false;
};
