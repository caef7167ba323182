#pragma once

#include <memory>

class CTubeDocument;
class CTubeNestEntity;

// One part placed on a stock tube: the copy of the part, already moved,
// turned and rotated to its place, and the entity it is a copy of.
struct NestResultElement
{
    std::shared_ptr<CTubeDocument> document;
    std::shared_ptr<CTubeNestEntity> entity;
};
