#include "calculus/differenz.h"

namespace calculus {

QPointer<Tdifferen> differen;

}  // namespace calculus
