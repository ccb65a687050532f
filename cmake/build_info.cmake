# What the version labels and crash reports say of this build, as of the time when it was configured.
set(TARVIL_BUILD_NUMBER 0 CACHE STRING "The number that a build service gives this build")

block()
  execute_process(COMMAND git rev-parse --short HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND git branch --show-current WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(TIMESTAMP date "%Y-%m-%d" UTC)
  string(TIMESTAMP moment UTC)

  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/imported/shop_tools/version/build_info.asset.yaml CONTENT [[
BuildInfoAsset:
  dateBuild: "${date}"
  androidVersion: "${PROJECT_VERSION}"
  applicationBuildInfo: {buildNumber: "${TARVIL_BUILD_NUMBER}"}
]])
  file(CONFIGURE OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data/BuildManifest.json CONTENT [[
{"scmCommitId": "${commit}", "scmBranch": "${branch}", "buildNumber": "${TARVIL_BUILD_NUMBER}",
 "buildStartTime": "${moment}", "engineVersion": "${PROJECT_VERSION}"}
]])
endblock()
