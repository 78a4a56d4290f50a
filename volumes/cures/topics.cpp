// The pages of this volume's topics are still to be written: until they
// are, choosing a topic brings the menu straight back.
#include "volumes/cures/topics.hpp"

namespace kesp::cures {

void show_acupuncture() {}
void show_autosuggestion() {}
void show_chinese_medicine() {}
void show_circulation() {}
void show_faith_healing() {}
void show_fertilizer() {}
void show_formula_mjs() {}
void show_herbal_medicine() {}

}  // namespace kesp::cures
