# include runs another script at that point, with the same variables; its
# relative names are taken from its own folder.
reset
include data/helper.zs
expect "yes two" echo "${helped} ${depth}"
expect "1.0000 2.0000 3.0000" print boxFromInclude position
# ${script_folder} is the folder of the script running the line.
expect-match "/.*/tests/scripts/language" echo ${script_folder}
expect-match "/.*/tests/scripts/language/data" echo ${helper_folder}
