# Fails the build of a content file that could not be unmapped: one with unique symbols or with
# thread-local storage (measured: one with a destructor) stays in memory after dlclose, silently.
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -W --dyn-syms ${FILE} OUTPUT_VARIABLE syms COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${READELF} -W -l ${FILE} OUTPUT_VARIABLE segments COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]* UNIQUE [^\n]*" unique "${syms}")
if(unique)
  list(JOIN unique "\n" lines)
  message(FATAL_ERROR "${FILE} has unique symbols and would never unload "
                      "(build it with -fno-gnu-unique):\n${lines}")
endif()
if(segments MATCHES "\n *TLS ")
  message(FATAL_ERROR "${FILE} has thread-local storage and would never unload (a thread_local with a "
                      "destructor holds it until its thread ends): content code must not use thread_local")
endif()
