#pragma once
// The topics of CAUSES - 2, in menu order.

namespace kesp::causes_2 {

void show_miscellaneous();
void show_more_miscellaneous();
void show_noise();
void show_pregnancy();
void show_selenium();
void show_stress();
void show_vegetarian_diet();

}  // namespace kesp::causes_2
