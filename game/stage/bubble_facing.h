#pragma once
// A character's bubble in two mirrored forms: as the scene gives it, pointer
// towards its right end, for a speaker in the right half of the stage; and the
// mirrored picture, pointer towards its left end, for one in the left half. A
// wide bubble over a speaker near the left side would otherwise have to slide
// right to stay on screen and leave its pointer beside them.
//
// Each form is a picture the bubble padding rules know by name, so switching
// applies that picture's padding and indicator place through those rules; the
// nine-slice borders and the pivot (where the pointer is) mirror with it.
#include "engine/component.h"
#include "engine/render/geometry.h"

#include <string>

namespace Larkspur::Moonhollow {

class BubbleFacing : public engine::Component {
public:
    std::string MirroredSprite;   // the picture of the mirrored form
    float MirroredPivotX = 0.2f;  // where its pointer is, as a fraction of its width

    // Turns the bubble to the form for a speaker left (true) or right of the middle.
    void Face(bool speakerOnLeft);
    bool IsMirrored() const { return mirrored_; }

private:
    void Remember();

    bool remembered_ = false;
    bool mirrored_ = false;
    std::string sprite_;
    engine::Borders border_;
    float pivotX_ = 0.5f;
};

}  // namespace Larkspur::Moonhollow
