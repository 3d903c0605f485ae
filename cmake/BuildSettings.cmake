# Keys of the SDKs are settings of the build, never constants of the code.
# A build that sets none gets a placeholder of the right form.
set(MARROWBY_ANALYTICS_API_KEY "00000000-0000-0000-0000-000000000000" CACHE STRING
    "Analytics SDK API key (a GUID in text form, lower-case hex, 36 characters)")
set(MARROWBY_ADS_APP_KEY "000000000000000000000000000000000000000000000000" CACHE STRING
    "Ads mediation application key (48 lower-case hexadecimal digits)")

# CMake regexes have no {n} counts, so the GUID pattern is spelled out.
string(REPEAT "[0-9a-f]" 4 _hex4)
set(_guidPattern "^${_hex4}${_hex4}-${_hex4}-${_hex4}-${_hex4}-${_hex4}${_hex4}${_hex4}$")
if(NOT MARROWBY_ANALYTICS_API_KEY MATCHES "${_guidPattern}")
  message(FATAL_ERROR "MARROWBY_ANALYTICS_API_KEY must be a GUID of 36 characters in lower-case hex, got '${MARROWBY_ANALYTICS_API_KEY}'")
endif()
if(NOT MARROWBY_ADS_APP_KEY MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "MARROWBY_ADS_APP_KEY must be 48 lower-case hexadecimal digits")
endif()
string(LENGTH "${MARROWBY_ADS_APP_KEY}" _adsKeyLength)
if(NOT _adsKeyLength EQUAL 48)
  message(FATAL_ERROR "MARROWBY_ADS_APP_KEY must be 48 lower-case hexadecimal digits, got ${_adsKeyLength}")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
