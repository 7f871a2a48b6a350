/*
 * Hands the content folder to CheckContent and prints the number it returns as the files checked.
 */
#include <cstdio>

#include "Command.h"
#include "ContentCheck.h"
#include "app/Installation.h"

namespace kelp {

KELP_COMMAND(content, "", "Loads every file under data/ and reports each mistake.") {
    line.ExpectEnd();
    std::printf("%d files checked\n", CheckContent(Installation::ContentFolder()));
}

} // namespace kelp
