/*
 * Registers the test components, with their names and fields, through the initializers of
 * namespace-scope constants, so it happens during static initialization without a call from a
 * test. It also holds the parts of Recorder that are not inline: the journal its instances share
 * and the update step that can be made to fail.
 */
#include "test_components.h"

#include "engine/fields.h"

#include <stdexcept>

namespace engine_test {

// Built on first use and then kept for the whole program, so entries carry over between tests
// until someone clears the journal.
std::vector<std::string>& Recorder::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Recorder::OnUpdate() {
    // The count and the note come before the throw, so a failing update still leaves its trace.
    ++Updates;
    Note("Update");
    if (ThrowInUpdate) throw std::runtime_error("update broke");
}

namespace {
// Updates is not registered: it is a running count.
const auto RECORDER = engine::RegisterComponent<Recorder>("Recorder")
                          .Field("Label", &Recorder::Label)
                          .Field("ThrowInUpdate", &Recorder::ThrowInUpdate);
const auto INERT = engine::RegisterComponent<Inert>("Inert").Field("Number", &Inert::Number);
const auto COUNTER = engine::RegisterComponent<Counter>("Counter");
const auto EVERYTHING = engine::RegisterComponent<Everything>("Everything")
                            .Field("Flag", &Everything::Flag)
                            .Field("Count", &Everything::Count)
                            .Field("Speed", &Everything::Speed)
                            .Field("Precise", &Everything::Precise)
                            .Field("Text", &Everything::Text)
                            .Field("Size", &Everything::Size)
                            .Field("Offset", &Everything::Offset)
                            .Field("Tint", &Everything::Tint)
                            .Field("Weights", &Everything::Weights)
                            .Field("Names", &Everything::Names)
                            .Field("Target", &Everything::Target)
                            .Field("Partner", &Everything::Partner)
                            .Field("Piece", &Everything::Piece)
                            .Field("Cancel", &Everything::Cancel);
}  // namespace

}  // namespace engine_test
