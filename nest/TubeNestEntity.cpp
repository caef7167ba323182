/*
 * Gives the rest of the program a part to be nested, with its document, thumbnail, counts and
 * selection; the state lives in a CTubeNestEntityPrivate, to which each call is passed on.
 */
#include "nest/TubeNestEntity.h"

#include "nest/DocumentPixmap.h"
#include "nest/TubeNestEntityPrivate.h"

// Makes an entity without a document or a drawn thumbnail, as the nest engine needs for the open
// start of a stock tube.
CTubeNestEntity::CTubeNestEntity()
    : m_private(std::make_shared<CTubeNestEntityPrivate>())
{}

CTubeNestEntity::CTubeNestEntity(std::shared_ptr<CTubeDocument> p_document)
    : m_private(std::make_shared<CTubeNestEntityPrivate>(p_document))
{
    // Drawn once, while the entity is made, so that asking for the thumbnail later renders
    // nothing.
    m_private->shortCut = DrawDocumentPixMap(p_document.get());
}

CTubeNestEntity::~CTubeNestEntity() = default;

std::shared_ptr<CTubeDocument> CTubeNestEntity::Document() const
{
    return m_private->Document();
}

QPixmap CTubeNestEntity::GetShortCut() const
{
    return m_private->GetShortCut();
}

int CTubeNestEntity::GetUseCount() const
{
    return m_private->GetUseCount();
}

void CTubeNestEntity::SetUseCount(int p_count)
{
    m_private->SetUseCount(p_count);
}

int CTubeNestEntity::GetPlanCount() const
{
    return m_private->GetPlanCount();
}

void CTubeNestEntity::SetPlanCount(int p_count)
{
    m_private->SetPlanCount(p_count);
}

bool CTubeNestEntity::GetSelected() const
{
    return m_private->GetSelected();
}

void CTubeNestEntity::SetSelected(bool p_selected)
{
    m_private->SetSelected(p_selected);
}
