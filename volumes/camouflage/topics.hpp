#pragma once
// The topics of CAMOUFLAGE, in menu order.

namespace kesp::camouflage {

void show_hair_implant();
void show_post_op();
void show_round_punch();
void show_square_graft();
void show_strip_graft();
void show_coverup_hair();
void show_toupees();
void show_toupee_implant();
void show_weave();

}  // namespace kesp::camouflage
