/*
 * Routes each problem to the innermost collector of the posting thread or, if there is none, to
 * the console. Collectors form a stack through t_collector and m_outer, and RunReportingFailure
 * turns an exception from one entity's work into such a post. A problem stays untranslated until
 * Text is called.
 */
#include "DxfProblems.h"

#include "Tools/SysMessenger.h"
#include "import/REntity.h"

#include <Standard_Failure.hxx>

#include <QColor>
#include <QCoreApplication>

#include <exception>

namespace DxfProblems {

namespace {

thread_local Collector *t_collector = nullptr;

void PostSkipped(int p_entityType, const char *p_reason)
{
    Post(QT_TRANSLATE_NOOP("QObject", "DXF %1 left out, it cannot be drawn: %2"),
         {KindName(p_entityType), QString::fromLocal8Bit(p_reason)});
}

} // namespace

QString KindName(int p_entityType)
{
    switch (p_entityType) {
    case REntity::InsertType: return QStringLiteral("INSERT");
    case REntity::ArcType: return QStringLiteral("ARC");
    case REntity::CircleType: return QStringLiteral("CIRCLE");
    case REntity::EllipseType: return QStringLiteral("ELLIPSE");
    case REntity::LineType: return QStringLiteral("LINE");
    case REntity::TextType: return QStringLiteral("TEXT");
    case REntity::PolylineType: return QStringLiteral("POLYLINE");
    case REntity::SplineType: return QStringLiteral("SPLINE");
    default: return QStringLiteral("BLOCK");
    }
}

Collector::Collector() : m_outer(t_collector)
{
    t_collector = this;
}

// Collectors must end in the reverse order of their creation and on the thread that made them;
// local variables do both.
Collector::~Collector()
{
    t_collector = m_outer;
}

void Post(const char *p_source, const QStringList &p_values)
{
    Post(Problem{QString::fromUtf8(p_source), p_values});
}

void Post(const Problem &p_problem)
{
    if (t_collector != nullptr) {
        t_collector->Add(p_problem);
        return;
    }
    CSysMessenger::GetInstance()->OutputMsg(Text(p_problem), QColor(230, 0, 0), 0, 0, false, true);
}

QString Text(const Problem &p_problem)
{
    // The source is the key of the translation, so it must be exactly the marked text. Values
    // after the third are ignored.
    QString text = QCoreApplication::translate("QObject", p_problem.source.toUtf8().constData());
    // All values at once: a value holding "%2" stays as it is.
    const QStringList &v = p_problem.values;
    switch (v.size()) {
    case 0: return text;
    case 1: return text.arg(v[0]);
    case 2: return text.arg(v[0], v[1]);
    default: return text.arg(v[0], v[1], v[2]);
    }
}

// What the work did before the exception stays: edges already added to a compound are not taken
// back. Exceptions of other types pass through to the caller.
bool RunReportingFailure(int p_entityType, const std::function<void()> &p_work)
{
    try {
        p_work();
        return true;
    } catch (const Standard_Failure &failure) {
        PostSkipped(p_entityType, failure.GetMessageString());
    } catch (const std::exception &error) {
        PostSkipped(p_entityType, error.what());
    }
    return false;
}

} // namespace DxfProblems
