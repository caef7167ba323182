#pragma once

#include <memory>
#include <vector>

class CTubeContour;

// Turns one contour of an open profile into the pieces that are cut.
// Builders are owned through the concrete class, never deleted through this
// interface.
class IContourBuilder
{
public:
    virtual void Build(std::shared_ptr<CTubeContour> p_contour, double p_guideLength) = 0;
    virtual bool IsHandled() const = 0;
    virtual std::vector<std::shared_ptr<CTubeContour>> GetContours() const = 0;

protected:
    ~IContourBuilder() = default;
};
