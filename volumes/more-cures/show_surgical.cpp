#include "volumes/common/page_elements.hpp"
#include "volumes/more-cures/topics.hpp"

namespace kesp::more_cures {

void show_surgical() {}

}  // namespace kesp::more_cures
