#pragma once
// The topics of MORE CURES, in menu order.

namespace kesp::more_cures {

void show_hex_cures();
void show_homeopathic();
void show_minoxidil();
void show_placebo();
void show_recipes();
void show_reflexology();
void show_surgical();
void show_vitamins();

}  // namespace kesp::more_cures
