#pragma once
// The topics of CURES, in menu order.

namespace kesp::cures {

void show_acupuncture();
void show_autosuggestion();
void show_chinese_medicine();
void show_circulation();
void show_faith_healing();
void show_fertilizer();
void show_formula_mjs();
void show_herbal_medicine();

}  // namespace kesp::cures
