/*
 * Passes each query on to a private object that the constructor fills completely, so no later step
 * is needed before reading.
 */
#include "nest/TubeNestResult.h"

#include "nest/TubeNestResultPrivate.h"

TubeNestResult::TubeNestResult(const std::vector<NestResultElement> &p_elements)
    : m_private(std::make_shared<TubeNestResultPrivate>(p_elements))
{}

TubeNestResult::~TubeNestResult() = default;

std::shared_ptr<CTubeDocument> TubeNestResult::Document() const
{
    return m_private->Document();
}

QPixmap TubeNestResult::GetShortCut() const
{
    return m_private->GetShortCut();
}

std::vector<NestResultElement> TubeNestResult::NestElements() const
{
    // The list is returned by value, so changing it leaves the stored one alone.
    return m_private->elements;
}
