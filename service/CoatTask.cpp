#include "service/CoatTask.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "Tools/IProgressWatcher.h"
#include "import/TubeBuilder.h"

#include <Standard_Failure.hxx>

#include <exception>

namespace {

// A copy of the part that no view shows: the builder hides the source's
// presentations, which must not happen off the GUI thread.  Its groups end
// the part where the part's own do, which plain copies do not: the wrapped
// part is counted and offloaded as the part was.
std::shared_ptr<CTubeDocument> UnshownCopy(const std::shared_ptr<CTubeDocument> &p_part)
{
    std::shared_ptr<CTubeDocument> copy = p_part->CloneForPlanner();
    copy->SetContext(opencascade::handle<AIS_InteractiveContext>());
    copy->ClearGroups();
    for (const std::shared_ptr<CContourGroup> &group : p_part->GetContourGroups())
        copy->AddGroup(group->CloneEndingThePartAsThis());
    return copy;
}

} // namespace

CoatTask::CoatTask(const std::shared_ptr<CTubeDocument> &p_part, Settings p_settings,
                   std::shared_ptr<IProgressWatcher> p_watcher)
    : m_part(UnshownCopy(p_part))
    , m_settings(std::move(p_settings))
    , m_watcher(std::move(p_watcher))
    , m_result(std::make_shared<CTubeDocument>())
    , m_failure(std::make_shared<QString>())
{
}

void CoatTask::operator()() const
{
    // A fault leaving the worker thread would end the program.
    try {
        Wrap();
    } catch (const Standard_Failure &p_failure) {
        *m_failure = QString::fromUtf8(p_failure.GetMessageString());
    } catch (const std::exception &p_error) {
        *m_failure = QString::fromUtf8(p_error.what());
    } catch (...) {
        *m_failure = tr("Unknown error");
    }
}

void CoatTask::Wrap() const
{
    TubeBuilder builder;
    builder.InitFromDocument(m_part);
    builder.CoatWithDxf(m_settings.drawing, m_settings.aroundOffset, m_settings.alongOffset,
                        m_watcher.get());
    if (m_watcher && m_watcher->IsCanceled())
        return;
    if (!builder.m_coatDocument) {
        *m_failure = tr("The drawing %1 can not be read").arg(m_settings.drawing);
        return;
    }
    if (builder.m_coatDocument->IsContourListEmpty()) {
        *m_failure = tr("The drawing %1 has no contour to wrap").arg(m_settings.drawing);
        return;
    }
    builder.BuildDocument(m_result.get());
}
