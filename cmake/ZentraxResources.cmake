# zt_compile_resources(<target> <script.rc>)
# Compiles a resource script with zrc at build time and adds the generated
# source (the module's resource table) to <target>. Headers named by
# #include "..." are searched beside the script and from the project root;
# changes to them and to the images rebuild the table.
function(zt_compile_resources target script)
  get_filename_component(script_path ${script} ABSOLUTE)
  get_filename_component(script_name ${script} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${script_name}_resources.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND zrc ${script_path} -o ${out} -I ${PROJECT_SOURCE_DIR} --depfile ${out}.d
    DEPENDS zrc ${script_path}
    DEPFILE ${out}.d
    COMMENT "Compiling resources ${script}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
