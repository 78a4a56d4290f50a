// The pages of this volume's topics are still to be written: until they
// are, choosing a topic brings the menu straight back.
#include "volumes/causes-2/topics.hpp"

namespace kesp::causes_2 {

void show_miscellaneous() {}
void show_more_miscellaneous() {}
void show_noise() {}
void show_pregnancy() {}
void show_selenium() {}
void show_stress() {}
void show_vegetarian_diet() {}

}  // namespace kesp::causes_2
