# Script variables, ${NAME} in every word (expected text too), the
# environment behind them, and $$ for a dollar.
reset
let name lamp
let where "1 2 3"
create Omni ${name} 1 2 3
expect "" selection
expect "${name}" print ${name} name
expect "1.0000 2.0000 3.0000" print ${name} position
expect "lamp at ${where}" echo "${name} at ${where}"
# A variable of the script hides an environment variable of that name.
expect "${ZT_EXAMPLES}/x" echo ${ZT_EXAMPLES}/x
let ZT_EXAMPLES mine
expect "mine" echo ${ZT_EXAMPLES}
expect "costs $5 or $${name}" echo "costs $5 or $${name}"
expect "costs $5 or lamp" echo "costs $5 or ${name}"
let name cup
expect "cup" echo ${name}
