// qvbatch print without a printing engine installation.
#include <gtest/gtest.h>

#include "QvbatchTestSupport.h"
#include "imaging/ImageFile.h"
#include "model/DesignPage.h"
#include "model/TemplateCodes.h"
#include "testing/TempInstallation.h"

namespace {

using qvbatch::testing::ProcessResult;
using qvbatch::testing::RunQvbatch;
using qvbatch::testing::SolidPicture;

}  // namespace
