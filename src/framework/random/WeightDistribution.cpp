/*
 * Parses the text form of a weighted range into its two ends and its weight.
 */
#include "framework/random/WeightDistribution.h"

#include "engine/core/Error.h"
#include "engine/core/Quote.h"
#include "engine/text/Parse.h"
#include "framework/text/StringExtension.h"

namespace Core {

WeightDistribution::WeightDistribution(std::string_view value) {
    std::string bare(value);
    // Brackets and spaces go wherever they stand, so "(1; 2.5; 3)" is split as "1;2.5;3". Pieces
    // after the third are ignored.
    std::erase_if(bare, [](char c) { return c == '(' || c == ')' || c == ' '; });
    const std::vector<std::string> pieces = StringExtension::Split(bare, ';');
    if (pieces.size() < 3) {
        Engine::Fail(R"-({} is not of the form "(min;max;weight)")-", Engine::Quote(value));
    }
    m_Min = Engine::ParseFloat(pieces[0]).value_or(0.0f);
    m_Max = Engine::ParseFloat(pieces[1]).value_or(0.0f);
    m_Weight = Engine::ParseFloat(pieces[2]).value_or(0.0f);
}

} // namespace Core
