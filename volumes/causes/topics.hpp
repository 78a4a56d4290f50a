#pragma once
// The topics of CAUSES, in menu order.

namespace kesp::causes {

void show_dht();
void show_dieting();
void show_diseases();
void show_environment();
void show_hair_treatment();
void show_hex();

}  // namespace kesp::causes
