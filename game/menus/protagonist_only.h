#pragma once
// Views that appear only in one protagonist's game: on starting, each shows
// itself when the story's player is exactly its protagonist and hides otherwise.
#include "views/view.h"

namespace Larkspur::Moonhollow {

class PimsyOnly : public View {
protected:
    void OnStart() override;
};

class OzenneOnly : public View {
protected:
    void OnStart() override;
};

}  // namespace Larkspur::Moonhollow
