#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Problems met while a drawing is turned into edges go to the console in
// red; the drawing goes on without the part concerned.
namespace DxfProblems {

// One problem: its text as written in the source (translated where it is
// shown, like any QObject::tr text) and the values for its %1, %2, %3.
struct Problem
{
    QString source;
    QStringList values;
};

// Gathers the problems posted on its thread while it lives, instead of
// showing them: a drawing read in the shape reader process hands them back
// to the program, which shows them.  Collectors nest; the innermost gathers.
class Collector
{
public:
    Collector();
    ~Collector();
    Collector(const Collector &) = delete;
    Collector &operator=(const Collector &) = delete;

    const QVector<Problem> &Problems() const { return m_problems; }
    void Add(const Problem &p_problem) { m_problems.append(p_problem); }

private:
    QVector<Problem> m_problems;
    Collector *m_outer;
};

// The text marked with QT_TRANSLATE_NOOP("QObject", ...).
void Post(const char *p_source, const QStringList &p_values = {});
// To this thread's collector, else to the console.
void Post(const Problem &p_problem);
// The problem in the program's language.
QString Text(const Problem &p_problem);

// The DXF name of the entity kind (ARC, INSERT, ...).
QString KindName(int p_entityType);

// Runs the work; an error it raises is posted with the entity kind, and
// false returned, so that one bad entity leaves the rest of the drawing.
bool RunReportingFailure(int p_entityType, const std::function<void()> &p_work);

} // namespace DxfProblems
