#pragma once

#include <QString>

// Where a test finds the built programs, the source tree and the public test
// pictures. The folders are compiled into one source file of the test
// support, not into every test, so that a compiler cache shares the tests'
// objects between clones in different folders.
namespace qv::testing {

// The folder of the built programs and libraries (build/bin).
QString binDir();
// The build folder, and its folder of test libraries (build/testlibs).
QString buildDir();
QString testlibDir();
// The repository's root.
QString sourceDir();
// The public test pictures beside the repository.
QString testdataDir();

}  // namespace qv::testing
