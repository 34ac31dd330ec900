# Builds the one document "zhost --serve" hands out from the page's files:
# page.html with each stylesheet link and script element that names a file
# of this folder replaced by that file's text, written as the bytes of a C++
# array so the program never reads a file to serve its page.
#
#   cmake -DPAGE_DIR=<folder> -DOUTPUT=<file.inc> -P embed_page.cmake
cmake_minimum_required(VERSION 3.20)

file(READ "${PAGE_DIR}/page.html" page)

# Every file the page names; a missing one stops the build rather than
# serving a page that asks for what the server does not have.
string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[a-z_]+\\.css\">\n" links "${page}")
string(REGEX MATCHALL "<script src=\"[a-z_]+\\.js\"></script>\n" scripts "${page}")
foreach(element IN LISTS links scripts)
  string(REGEX MATCH "[a-z_]+\\.(css|js)" name "${element}")
  if(NOT EXISTS "${PAGE_DIR}/${name}")
    message(FATAL_ERROR "page.html names ${name}, which is not in ${PAGE_DIR}")
  endif()
  file(READ "${PAGE_DIR}/${name}" text)
  if(name MATCHES "\\.css$")
    set(tag style)
  else()
    set(tag script)
  endif()
  string(REPLACE "${element}" "<${tag}>\n${text}</${tag}>\n" page "${page}")
endforeach()
if(page MATCHES "<link rel=\"stylesheet\"|<script src=")
  message(FATAL_ERROR "page.html has a stylesheet or script element not of the form this step inlines")
endif()

# The document as character literals, a line of them per line of the page.
set(joined "${OUTPUT}.html")
file(WRITE "${joined}" "${page}")
file(READ "${joined}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," hex "${hex}")
string(REPLACE "'\\x0a'," "'\\x0a',\n" hex "${hex}")
file(WRITE "${OUTPUT}.new" "// Made by embed_page.cmake from the files of zhost/serve/page.\n${hex}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
