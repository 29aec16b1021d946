#ifndef RUNTIME_SYSTEM_HOST_SLOT_C_H
#define RUNTIME_SYSTEM_HOST_SLOT_C_H
/* The host slot for a native shell with a C interface. Values cross as JSON text: none is null,
   a record is an object (fields in order), a list is an array; a byte array is
   {"$bytes": "<base64>"}; a function of the game (a handler the host may call later) is
   {"$handler": <id>}, called with hx_kit_call_handler and released with hx_kit_release_handler.
   Everything happens on the game's main thread. A host library loaded with `game --host PATH`
   installs its bridge from its start-up code. */
#ifdef __cplusplus
extern "C" {
#endif

/* The host's bridge: the answer as JSON text, or NULL for none. The text must stay valid until
   the function is called again; the game copies it at once. */
typedef const char* (*hx_kit_api_fn)(const char* name, const char* argument_json, void* user_data);

/* Installs the bridge under "__hx_kit_api__", replacing what was there; NULL removes it. */
void hx_kit_install_api(hx_kit_api_fn fn, void* user_data);

/* Calls a handler with a JSON array of arguments (NULL: no arguments). Returns 0 when it ran,
   -1 when the handler is unknown or released, -2 when the arguments are no JSON array, -3 when
   the handler failed. */
int hx_kit_call_handler(long long handler, const char* arguments_json);

/* The host will not call the handler again; the game may forget it. */
void hx_kit_release_handler(long long handler);

#ifdef __cplusplus
}
#endif
#endif
