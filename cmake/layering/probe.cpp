// Includes a header of the product's value types: builds only where the target links them.
#include "product/src/logic/models/port_row.h"

int layeringProbe() {
  return sizeof(velkin::PortRow) > 0 ? 0 : 1;
}
