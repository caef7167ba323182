#pragma once

#include <QString>

#include <functional>

// Problems met while a drawing is turned into edges go to the console in
// red; the drawing goes on without the part concerned.
namespace DxfProblems {

void Post(const QString &p_text);

// Runs the work; an error it raises is posted with the entity kind, and
// false returned, so that one bad entity leaves the rest of the drawing.
bool RunReportingFailure(int p_entityType, const std::function<void()> &p_work);

} // namespace DxfProblems
