#include "DxfProblems.h"

#include "Tools/SysMessenger.h"
#include "import/REntity.h"

#include <Standard_Failure.hxx>

#include <QColor>
#include <QObject>

#include <exception>

namespace DxfProblems {

namespace {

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

void PostSkipped(int p_entityType, const char *p_reason)
{
    Post(QObject::tr("DXF %1 left out, it cannot be drawn: %2")
             .arg(KindName(p_entityType), QString::fromLocal8Bit(p_reason)));
}

} // namespace

void Post(const QString &p_text)
{
    CSysMessenger::GetInstance()->OutputMsg(p_text, QColor(230, 0, 0), 0, 0, false, true);
}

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
