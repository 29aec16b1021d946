#pragma once
#include <string>

namespace rt {

// One thing wrong with a symbol library, located precisely enough to fix it: the content file,
// the symbol (empty for the document as a whole) and where in the JSON document (a JSON pointer
// such as "/symbols/3/frames/0", or "line 4, column 7" for a syntax error).
struct ContentProblem {
    std::string file;
    std::string symbol;
    std::string where;
    std::string message;

    // "swfs/QK_001.so: symbol 'Cat' at /symbols/2/file: picture 'cat.png' is not in the content"
    std::string describe() const;
};

}  // namespace rt
