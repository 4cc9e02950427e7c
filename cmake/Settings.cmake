# The build settings. Only the program's main.cpp sees them, so changing one rebuilds one file.
set(SIMMER_VARIANT 3 CACHE STRING "The variant of the game: 1, 2 or 3")
set(SIMMER_TIME_HOST "" CACHE STRING "The server that tells the time; empty for none")
set(SIMMER_PARAMETER_HOST "" CACHE STRING "The server of online parameters; empty for none")
set(SIMMER_WEB_HOST "" CACHE STRING "The server of the agreement and privacy pages; empty for none")
option(SIMMER_DEVELOPMENT "Show the development controls" OFF)

if(NOT SIMMER_VARIANT MATCHES "^[123]$")
  message(FATAL_ERROR "SIMMER_VARIANT must be 1, 2 or 3.")
endif()

set(SIMMER_SETTINGS
    SIMMER_VARIANT=${SIMMER_VARIANT}
    SIMMER_TIME_HOST="${SIMMER_TIME_HOST}"
    SIMMER_PARAMETER_HOST="${SIMMER_PARAMETER_HOST}"
    SIMMER_WEB_HOST="${SIMMER_WEB_HOST}"
    SIMMER_DEVELOPMENT=$<BOOL:${SIMMER_DEVELOPMENT}>)
