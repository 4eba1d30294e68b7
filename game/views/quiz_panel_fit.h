#pragma once
// Sizes the quiz panel to the answers it shows: the answer list as tall as its
// shown slots (with the list's own padding and spacing), and the panel around
// it, so two or three answers leave no empty band and five still fit. The list
// keeps its place above the panel's bottom edge and the question above it.
#include "engine/component.h"
#include "engine/handle.h"

namespace Larkspur::Moonhollow {

class QuizChoiceView;

class QuizPanelFit : public engine::Component {
public:
    engine::Handle<QuizChoiceView> Answers;
    float SpaceAbove = 176.0f;  // from the panel's top to the list's: the title and the question

    // The list's height for `count` answers, from its slots and layout group.
    float ListHeight(int count) const;

protected:
    void OnLateUpdate() override;
};

}  // namespace Larkspur::Moonhollow
