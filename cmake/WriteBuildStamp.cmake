# Writes the unit that holds the time of this build, in the compiler's date
# ("Mmm dd yyyy") and time ("hh:mm:ss") forms.  Run just before the library it
# stamps is linked (cmake/PelmoraBuildStamp.cmake).
#   cmake -DOUTPUT=<file> -P WriteBuildStamp.cmake
string(TIMESTAMP date "%b %d %Y")
string(TIMESTAMP time "%H:%M:%S")
file(WRITE ${OUTPUT}.new
    "// Written by cmake/WriteBuildStamp.cmake when the library links.\n"
    "extern const char BuildDateText[] = \"${date}\";\n"
    "extern const char BuildTimeText[] = \"${time}\";\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
